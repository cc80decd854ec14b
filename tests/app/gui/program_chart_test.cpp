// The program itself with a 24 megapixel chart named on its command line, driven through the
// X server as a user drives it: a ROI dragged with the left button is measured and outlined.
#include "support/gui/image_compare.h"
#include "support/scratch_folder.h"
#include "support/square_chart.h"
#include "support/test_image_file.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <cstdio>
#include <string>

// Last: its macros (None, Status, Bool) would clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{

constexpr unsigned char kGround = 201; // the chart's light level, rare among the toolkit's greys
constexpr unsigned char kDark = 40;

// Runs a shell command; what it wrote to its standard output, without the last line break.
std::string Shell(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

// What the X server shows on the whole screen, read straight from the root window: the
// toolkit's screen context reads it through a window of its own and keeps what it read first.
wxImage CaptureScreen()
{
    Display* display = wxGetX11Display();
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* shot = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!shot)
        return wxImage();
    wxImage image(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
        {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    XDestroyImage(shot);
    return image;
}

bool IsGround(const wxImage& shot, int x, int y)
{
    return shot.GetRed(x, y) == kGround && shot.GetGreen(x, y) == kGround && shot.GetBlue(x, y) == kGround;
}

// The screen point of the chart's top-left pixel at 1:1: the top-left corner of a run of 150
// ground pixels (which the chart's first row holds), with the middle of the first square dark.
// The navigator's thumbnail of the chart has ground too, but not the square at that distance.
wxPoint FindChartOrigin(const wxImage& shot)
{
    const auto dark = [&shot](int x, int y) {
        return x < shot.GetWidth() && y < shot.GetHeight() && shot.GetRed(x, y) == kDark;
    };
    for (int y = 1; y < shot.GetHeight(); ++y)
        for (int x = 1, run = 0; x < shot.GetWidth(); ++x)
        {
            run = IsGround(shot, x, y) ? run + 1 : 0;
            const int left = x - 149;
            if (run >= 150 && !IsGround(shot, left - 1, y) && !IsGround(shot, left, y - 1) &&
                dark(left + 350, y + 320))
                return wxPoint(left, y);
        }
    return wxDefaultPosition;
}

// Ends the process when the test does, also when an assertion cut it short.
struct ProcessEnd
{
    ~ProcessEnd()
    {
        if (!pid.empty())
            Shell("kill " + pid + "; timeout 30 tail --pid=" + pid + " -f /dev/null");
    }
    std::string pid;
};

std::string Point(const wxPoint& p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

} // namespace

TEST(Program, MeasuresAROIDraggedOnA24MegapixelChart)
{
    testsupport::ScratchFolder folder;
    // One square near the top-left corner, whose left side the window shows at 1:1, and two
    // more over the rest of the 6000 x 4000 chart.
    testsupport::ChartLayout layout;
    layout.width = 6000;
    layout.height = 4000;
    layout.squares = {{350, 320, 300, 5.0}, {3000, 2000, 1600, 5.0}, {5200, 3300, 800, 5.0}};
    layout.dark = kDark;
    layout.light = kGround;
    layout.subsamples = 1;
    const std::string chart = SaveTestImage(MakeSquareChart(layout), folder, "chart.bmp").utf8_string();
    const std::string log = folder.Path("program.log");

    ProcessEnd end;
    const std::string program = end.pid = Shell("XDG_CONFIG_HOME='" + folder.Path("config") +
                                      "' ASAN_OPTIONS=detect_leaks=0 setsid '" VELTRANE_EXECUTABLE "' '" + chart +
                                      "' >'" + log + "' 2>&1 & echo $!");
    ASSERT_FALSE(program.empty());
    const std::string window =
        Shell("timeout 120 xdotool search --sync --all --onlyvisible --pid " + program + " --name '^chart\\.bmp ' | head -n 1");
    ASSERT_FALSE(window.empty()) << testsupport::ReadBytes(log);
    Shell("xdotool windowsize --sync " + window + " 1000 800 windowactivate --sync " + window + "; sleep 1");

    const wxImage before = CaptureScreen();
    const wxPoint origin = FindChartOrigin(before);
    ASSERT_NE(origin, wxDefaultPosition) << "the chart is not shown at 1:1";

    // Across the square's left side, which runs from about (187, 170) to (213, 470).
    const wxPoint from = origin + wxPoint(140, 250), to = origin + wxPoint(260, 390);
    // With pauses, as a hand moves: the toolkit merges motion that comes at once.
    Shell("xdotool mousemove --sync " + Point(from) + " sleep 0.2 mousedown 1 sleep 0.2 mousemove --sync " +
          Point(from + wxPoint(40, 40)) + " sleep 0.2 mousemove --sync " + Point(to) + " sleep 0.2 mouseup 1");
    const std::string measured =
        Shell("timeout 60 xdotool search --sync --all --pid " + program + " --name '^chart\\.bmp \\[1 ROI\\]' | head -n 1");
    EXPECT_FALSE(measured.empty()) << Shell("xdotool getwindowname " + window);
    Shell("sleep 1"); // a few ticks of the outline animation

    // The top side of the outline is white with black dashes, over light and dark alike; the
    // image inside is as it was.
    const wxImage after = CaptureScreen();
    for (int x = from.x + 5; x <= to.x - 5; ++x)
    {
        const unsigned char level = after.GetRed(x, from.y);
        EXPECT_TRUE(level == 0 || level == 255) << "x = " << x - origin.x << ": " << int(level);
    }
    EXPECT_TRUE(IsGround(after, from.x + 10, from.y + 50));
}
