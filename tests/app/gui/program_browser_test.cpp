// The program started as users start it, through the launcher: the web browser that Help >
// Veltrane Online starts gets the user's environment, without the launcher's settings.
#include "platform/tuned_start.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{

using Entries = std::vector<std::string>;

// Starts the program, waits for its window, chooses Help > Veltrane Online from the keyboard,
// waits for the browser to write what it was given ($BROWSER_SEEN), and closes the window;
// exits with 99 when no window or no browser came.
const char kOpenTheWebSite[] = R"(
"$0" &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $program --name 'Veltrane 2\.13 Platform$' | head -n 1)
if [ -z "$window" ]; then kill $program; wait $program; exit 99; fi
xdotool windowactivate --sync "$window" key alt+h sleep 0.5 key v
timeout 60 sh -c 'until [ -e "$BROWSER_SEEN" ]; do sleep 0.1; done'
seen=$?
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

// The entries of a zero-separated environment whose names are the launcher's, sorted.
Entries StartEntries(const std::string& environment)
{
    const Entries names = StartVariables();
    Entries entries;
    size_t start = 0;
    for (size_t end; (end = environment.find('\0', start)) != std::string::npos; start = end + 1)
    {
        const std::string entry = environment.substr(start, end - start);
        if (std::find(names.begin(), names.end(), entry.substr(0, entry.find('='))) != names.end())
            entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

TEST(Program, TheWebBrowserGetsTheUsersEnvironmentWithoutTheLaunchersSettings)
{
    const Entries cases[] = {
        {},
        {"GLIBC_TUNABLES=glibc.malloc.check=0", "GOMP_SPINCOUNT=1000"},
    };
    for (const Entries& users : cases)
    {
        testsupport::ScratchFolder folder;
        const std::string config = folder.Path("config");
        const std::string data = folder.Path("data");
        InstallBrowser(folder, config, data);
        const std::string seen = folder.Path("browser environment");
        const char* path = std::getenv("PATH");
        Entries set = {"XDG_CONFIG_HOME=" + config, "XDG_DATA_HOME=" + data, "BROWSER_SEEN=" + seen,
                       "PATH=" + folder.Path("bin") + ":" + (path ? path : "/usr/bin:/bin"),
                       "ASAN_OPTIONS=detect_leaks=0"};
        set.insert(set.end(), users.begin(), users.end());

        const testsupport::ProgramRun run =
            testsupport::RunProgram("/bin/sh", {"-c", kOpenTheWebSite, VELTRANE_EXECUTABLE}, set, StartVariables());
        ASSERT_EQ(run.exit_code, 0) << run.output;
        EXPECT_EQ(StartEntries(testsupport::ReadBytes(seen)), users) << run.output;
    }
}
