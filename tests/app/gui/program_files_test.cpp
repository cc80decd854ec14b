// The program itself with hostile files and stored state: named pipes and folders on its
// command line, a relative path, and settings with a layout or a window size that no run
// stores. Its window must come within seconds, and closing it must end it cleanly.
#include "pane_test_helpers.h"
#include "support/document/edge_document.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Starts the program in the folder $1 with the arguments after $2, waits at most 30 seconds
// for a window whose title matches $2, prints that title, closes the window with the window
// manager's Alt-F4 and waits for the program to end, whose exit code it returns (99 when no
// window came in time: the program hangs).
const char kStartInFolderAndClose[] = R"(
cd "$1" || exit 98
title=$2
shift 2
"$0" "$@" &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid $program --name "$title" | head -n 1)
if [ -z "$window" ]; then kill -9 $program; wait $program; exit 99; fi
xdotool getwindowname "$window"
xdotool windowactivate --sync "$window" key alt+F4
wait $program
)";

// The product's title, after the active document's when one is open.
const char kAnyTitle[] = "Veltrane 2\\.13 Platform$";

class ProgramFiles : public ::testing::Test
{
protected:
    // Runs the program from the folder; its run.
    testsupport::ProgramRun Run(const std::string& folder, const std::string& title,
                                const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command = {"-c", kStartInFolderAndClose, VELTRANE_EXECUTABLE, folder, title};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return testsupport::RunProgram("/bin/sh", command,
                                       {"XDG_CONFIG_HOME=" + m_config, "ASAN_OPTIONS=detect_leaks=0"});
    }

    std::string SettingsPath() const { return m_config + "/Veltrane 2.xx Platform/settings.ini"; }
    std::string Settings() const { return ReadBytes(SettingsPath()); }

    testsupport::ScratchFolder m_folder;
    const std::string m_config = m_folder.Path("config");
};

// The line of a top-level value in the settings text ("Size=...").
std::string ValueLine(const std::string& settings, const std::string& name)
{
    const std::string text = "\n" + settings;
    const size_t start = text.find("\n" + name + "=");
    if (start == std::string::npos)
        return "";
    return text.substr(start + 1, text.find('\n', start + 1) - start - 1);
}

// The text with the size of the dock `dock` ("dock_size(3,10,0)") replaced.
std::string WithDockSize(std::string text, const std::string& dock, const std::string& size)
{
    const size_t start = text.find(dock + "=") + dock.size() + 1;
    return text.replace(start, text.find('|', start) - start, size);
}

} // namespace

TEST_F(ProgramFiles, PipesAndFoldersOnTheCommandLineAreSkippedAndTheOtherFilesOpen)
{
    SaveTestImage(testsupport::MakeSlantedEdge(EdgeImageSpec()), m_folder, "chart.png");
    // Nobody writes to the pipes: reading one would wait for ever.
    ASSERT_EQ(mkfifo(m_folder.Path("pipe.png").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(m_folder.Path("pipe.avi").c_str(), 0600), 0);
    std::filesystem::create_directory(m_folder.Path("folder.jpg"));

    const testsupport::ProgramRun run =
        Run(m_folder.Path(""), std::string("^chart\\.png .* - ") + kAnyTitle,
            {m_folder.Path("pipe.png"), m_folder.Path("folder.jpg"), m_folder.Path("pipe.avi"),
             m_folder.Path("chart.png")});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("chart.png ("), std::string::npos) << "the image's window is the active one\n"
                                                                << run.output;
    EXPECT_EQ(ValueLine(Settings(), "file1"), "file1=" + m_folder.Path("chart.png"));
    EXPECT_EQ(ValueLine(Settings(), "file2"), "file2=") << "only the file that opened";
}

TEST_F(ProgramFiles, ARelativePathIsKeptInFullInTheRecentFiles)
{
    SaveTestImage(testsupport::MakeSlantedEdge(EdgeImageSpec()), m_folder, "chart.png");
    const std::string folder = std::filesystem::canonical(m_folder.Path("")).string();
    const testsupport::ProgramRun run = Run(folder, std::string("^chart\\.png .* - ") + kAnyTitle, {"chart.png"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(ValueLine(Settings(), "file1"), "file1=" + folder + "/chart.png");
}

TEST_F(ProgramFiles, AStoredLayoutOrSizeNoRunStoresGivesTheDefaultsAndTheWindowComes)
{
    // A first run stores the default layout and size.
    ASSERT_EQ(Run(m_folder.Path(""), kAnyTitle, {}).exit_code, 0);
    const std::string first = Settings();
    const std::string layout = ValueLine(first, "Layout");
    ASSERT_FALSE(layout.empty()) << first;
    ASSERT_NE(ValueLine(first, "Build"), "");

    const struct
    {
        const char* what;
        std::string settings;
        const char* absurd; // what the settings stored after the run must not hold
    } cases[] = {
        {"a pane's layer of 2^31 - 1", WithPaneField(first, "Navigator", "layer", "2147483647"), "layer=2147483647"},
        {"a pane's row of two thousand million", WithPaneField(first, "TablePanel", "row", "2000000000"),
         "row=2000000000"},
        {"a pane's direction of 99", WithPaneField(first, "PlotPanelMTF", "dir", "99"), "dir=99"},
        {"a dock size of 2^31 - 1", WithDockSize(first, "dock_size(3,10,0)", "2147483647"), "=2147483647"},
        // 2^31 - 1 unpacks to 32767 x 65535 pixels.
        {"a window of 2^31 - 1", std::string(first).replace(first.find(ValueLine(first, "Size")),
                                                            ValueLine(first, "Size").size(), "Size=2147483647"),
         "Size=2147483647"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.settings.find(c.absurd), std::string::npos);
        WriteBytes(SettingsPath(), c.settings);
        const testsupport::ProgramRun run = Run(m_folder.Path(""), kAnyTitle, {});
        ASSERT_EQ(run.exit_code, 0) << "the window came and the program ended when it closed\n" << run.output;
        const std::string stored = Settings();
        EXPECT_EQ(stored.find(c.absurd), std::string::npos) << "stored again at exit";
        // The display of the tests is 1280 x 1024 pixels, its work area the same.
        const long size = std::stol(ValueLine(stored, "Size").substr(5));
        EXPECT_LE(size / 65536, 1280);
        EXPECT_LE(size % 65536, 1024);
    }
}
