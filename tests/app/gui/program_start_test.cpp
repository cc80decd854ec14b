// The program itself, started with a command line that is no batch command: it opens its
// window with the files named, and closing the window ends it and keeps what it should.
#include "support/document/edge_document.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// Starts the program with its arguments, waits for its window (its title ends with the
// product's, after the active document's), closes it with the window manager's Alt-F4 and waits for the program to end, whose exit code it returns (99 when
// no window came).
const char kStartAndClose[] = R"(
"$0" "$@" &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $program --name 'Veltrane 2\.13 Platform$' | head -n 1)
if [ -z "$window" ]; then kill $program; wait $program; exit 99; fi
xdotool windowactivate --sync "$window" key alt+F4
wait $program
)";

// A normal start and exit print nothing, but for the one critical of the toolkit's first
// showing of a window with a menu bar, which it lays out 2 pixels wide for a moment.
void ExpectNothingPrinted(const std::string& output)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.empty() || line.find("gtk_distribute_natural_allocation") != std::string::npos) << line;
}

} // namespace

TEST(Program, OpensItsWindowWithTheNamedFilesAndKeepsItsStateWhenClosed)
{
    testsupport::ScratchFolder folder;
    static const testsupport::RGBImage image = testsupport::MakeSlantedEdge(EdgeImageSpec());
    const std::string path = SaveTestImage(image, folder, "chart.png").utf8_string();
    const std::string config = folder.Path("config");

    // "MTF" is no batch command (they are lower case): the window opens, with the two
    // names that are no files skipped silently.
    const testsupport::ProgramRun run =
        testsupport::RunProgram("/bin/sh", {"-c", kStartAndClose, VELTRANE_EXECUTABLE, "MTF", "50", path},
                                {"XDG_CONFIG_HOME=" + config, "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    ExpectNothingPrinted(run.output);

    const std::string settings = testsupport::ReadBytes(config + "/Veltrane 2.xx Platform/settings.ini");
    EXPECT_NE(settings.find("Size=" + std::to_string(500 * 65536 + 400)), std::string::npos) << settings;
    EXPECT_NE(settings.find("Layout=layout2|"), std::string::npos) << settings;
    EXPECT_NE(settings.find("file1=" + path), std::string::npos) << settings;
    // Written by the settings store at the normal exit only.
    EXPECT_NE(settings.find("Build=4936"), std::string::npos) << settings;
}

// Without a file, the first start's window has no room for the measurements pane; a start
// that laid its group boxes out 1 pixel wide got a GTK warning now and then.
TEST(Program, StartsWithoutFilesAndPrintsNothing)
{
    testsupport::ScratchFolder folder;
    const testsupport::ProgramRun run =
        testsupport::RunProgram("/bin/sh", {"-c", kStartAndClose, VELTRANE_EXECUTABLE},
                                {"XDG_CONFIG_HOME=" + folder.Path("config"), "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    ExpectNothingPrinted(run.output);
}
