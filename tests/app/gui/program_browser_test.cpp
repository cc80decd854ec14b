// The program started as users start it, through the launcher: the web browser that Help >
// Veltrane Online or the About box's link starts gets the user's environment as the launcher
// was given it, without the settings of the launcher, the program and the toolkit.
#include "platform/tuned_start.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{

using Entries = std::vector<std::string>;

// Writes the environment it starts the program with ($USER_SEEN), starts the program, waits for
// its window, opens the web site from the keyboard, by Help > Veltrane Online or ("$1" is
// "about") by the link of the About box, waits for the browser to write what it was given
// ($BROWSER_SEEN), and closes the windows; exits with 99 when a window or the browser did not
// come.
const char kOpenTheWebSite[] = R"(
env -0 > "$USER_SEEN"
"$0" &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $program --name 'Veltrane 2\.13 Platform$' | head -n 1)
if [ -z "$window" ]; then kill $program; wait $program; exit 99; fi
if [ "$1" = about ]; then
  xdotool windowactivate --sync "$window" key F1
  # The box has the focus on its OK button; the link comes before it. Space follows the link
  # and leaves the box open.
  about=$(timeout 60 xdotool search --sync --onlyvisible --pid $program --name '^About ' | head -n 1)
  [ -n "$about" ] && xdotool sleep 0.5 key shift+Tab sleep 0.5 key space
else
  xdotool windowactivate --sync "$window" key alt+h sleep 0.5 key v
fi
timeout 60 sh -c 'until [ -e "$BROWSER_SEEN" ]; do sleep 0.1; done'
seen=$?
[ -n "$about" ] && xdotool key Escape
xdotool windowactivate --sync "$window" key alt+F4
wait $program
[ $seen -eq 0 ] || exit 99
)";

// The browser: writes the environment it was given, each entry ending with a zero byte. Not
// from /proc: the C library cuts a GLIBC_TUNABLES of several items short there as it starts.
const char kBrowser[] = R"(#!/bin/sh
env -0 > "$BROWSER_SEEN.part" && mv "$BROWSER_SEEN.part" "$BROWSER_SEEN"
)";

// A browser that the toolkit finds whichever way it looks: as the desktop's handler of web
// addresses, or as xdg-open on the path.
void InstallBrowser(const testsupport::ScratchFolder& folder, const std::string& config, const std::string& data)
{
    const std::string bin = folder.Path("bin");
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(data + "/applications");
    std::filesystem::create_directories(config);
    for (const char* name : {"browser", "xdg-open"})
    {
        const std::string file = bin + "/" + name;
        testsupport::WriteBytes(file, kBrowser);
        chmod(file.c_str(), 0755);
    }
    testsupport::WriteBytes(data + "/applications/test-browser.desktop",
                            "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + bin +
                                "/browser %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    testsupport::WriteBytes(config + "/mimeapps.list", "[Default Applications]\n"
                                                       "x-scheme-handler/http=test-browser.desktop\n"
                                                       "x-scheme-handler/https=test-browser.desktop\n");
}

// The entries of a zero-separated environment, sorted.
Entries SortedEntries(const std::string& environment)
{
    Entries entries;
    size_t start = 0;
    for (size_t end; (end = environment.find('\0', start)) != std::string::npos; start = end + 1)
        entries.push_back(environment.substr(start, end - start));
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Whether the entry is one that the desktop's start of an application adds to any
// environment: the application's desktop entry and the id of its process.
bool IsDesktopLaunchEntry(const std::string& entry)
{
    const std::string name = entry.substr(0, entry.find('='));
    return name == "GIO_LAUNCHED_DESKTOP_FILE" || name == "GIO_LAUNCHED_DESKTOP_FILE_PID";
}

// The entries of the sorted from that the sorted other lacks.
Entries Without(const Entries& from, const Entries& other)
{
    Entries left;
    std::set_difference(from.begin(), from.end(), other.begin(), other.end(), std::back_inserter(left));
    return left;
}

} // namespace

TEST(Program, TheWebBrowserGetsTheUsersEnvironmentAsTheLauncherWasGivenIt)
{
    const struct
    {
        const char* way; // "menu" or "about"
        Entries users;   // the user's own values of variables that the launcher, the program or the toolkit set
    } cases[] = {
        {"menu", {}},
        {"about", {}},
        // With variables of the user's own under the launcher's names, none of them its note.
        {"menu",
         {"GLIBC_TUNABLES=glibc.malloc.check=0", "GOMP_SPINCOUNT=1000", "VELTRANE_LAUNCHER_SET=HOME",
          "VELTRANE_LAUNCHER_WAS_HOME=none"}},
        {"about", {"GTK_OVERLAY_SCROLLING=1", "G_FILENAME_ENCODING=UTF-8,@locale"}},
    };
    // Set by the program and the toolkit for themselves, unless the user sets them.
    Entries unset = StartVariables();
    unset.insert(unset.end(), {"GTK_OVERLAY_SCROLLING", "G_FILENAME_ENCODING"});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.way) + " " + ::testing::PrintToString(c.users));
        testsupport::ScratchFolder folder;
        const std::string config = folder.Path("config");
        const std::string data = folder.Path("data");
        InstallBrowser(folder, config, data);
        const std::string users_seen = folder.Path("user's environment");
        const std::string browser_seen = folder.Path("browser environment");
        const char* path = std::getenv("PATH");
        Entries set = {"XDG_CONFIG_HOME=" + config, "XDG_DATA_HOME=" + data, "BROWSER_SEEN=" + browser_seen,
                       "USER_SEEN=" + users_seen, "PATH=" + folder.Path("bin") + ":" + (path ? path : "/usr/bin:/bin"),
                       "ASAN_OPTIONS=detect_leaks=0"};
        set.insert(set.end(), c.users.begin(), c.users.end());

        const testsupport::ProgramRun run =
            testsupport::RunProgram("/bin/sh", {"-c", kOpenTheWebSite, VELTRANE_EXECUTABLE, c.way}, set, unset);
        ASSERT_EQ(run.exit_code, 0) << run.output;
        Entries browsers = SortedEntries(testsupport::ReadBytes(browser_seen));
        const Entries users = SortedEntries(testsupport::ReadBytes(users_seen));
        // The desktop started the browser from its entry, as it starts any application.
        const std::string entry = "GIO_LAUNCHED_DESKTOP_FILE=" + data + "/applications/test-browser.desktop";
        EXPECT_NE(std::find(browsers.begin(), browsers.end(), entry), browsers.end());
        browsers.erase(std::remove_if(browsers.begin(), browsers.end(), IsDesktopLaunchEntry), browsers.end());
        EXPECT_EQ(Without(browsers, users), Entries()) << "the browser's, not the user's";
        EXPECT_EQ(Without(users, browsers), Entries()) << "the user's, not the browser's";
    }
}
