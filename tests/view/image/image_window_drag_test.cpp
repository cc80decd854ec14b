// The image window's mouse rules as plain functions: cursor modes, the selected rectangle,
// what a release of the left button does, scrolling steps and the wheel's zoom.
#include "view/image/image_window_drag.h"
#include "view/image/zoom_steps.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{

const wxSize kImage(200, 100);

// Three ROIs: two side by side and one below, apart from each other.
const std::vector<wxRect> kROIs = {wxRect(10, 10, 30, 20), wxRect(60, 10, 30, 20), wxRect(10, 50, 30, 20)};

} // namespace

TEST(CursorMode, ShiftOrCtrlAddsAltSetsTheVideoPositionOnlyOnAVideo)
{
    const struct
    {
        bool shift_or_ctrl, alt;
        double progress;
        int mode;
    } cases[] = {
        {false, false, -1.0, kCursorNormal},
        {true, false, -1.0, kCursorAdd},
        {true, true, 0.5, kCursorAdd}, // Shift or Ctrl wins over Alt
        {false, true, -1.0, kCursorNormal}, // a still image has no video position
        {false, true, 0.0, kCursorVideoPosition},
        {false, true, 1.0, kCursorVideoPosition},
        {false, false, 0.5, kCursorNormal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CursorModeFor(c.shift_or_ctrl, c.alt, c.progress), c.mode)
            << c.shift_or_ctrl << " " << c.alt << " " << c.progress;
}

// The selection spans both pixels and one more column and row: width |dx| + 2.
TEST(Selection, SpansBothPixelsAndOneMoreColumnAndRow)
{
    const struct
    {
        wxPoint anchor, pointer;
        wxRect selection;
    } cases[] = {
        {{50, 40}, {50, 40}, {50, 40, 2, 2}},   // a click
        {{50, 40}, {62, 40}, {50, 40, 14, 2}},  // 12 pixels to the right
        {{50, 40}, {40, 35}, {40, 35, 12, 7}},  // up and left: from the pointer
        {{50, 40}, {59, 40}, {50, 40, 11, 2}},  // 9 pixels of travel make 11
        // Pixels come clamped into the image; the extra column and row stop at its edge.
        {{190, 50}, {199, 50}, {190, 50, 10, 2}},
        {{50, 95}, {50, 99}, {50, 95, 2, 5}},
        {{5, 5}, {0, 0}, {0, 0, 7, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectionRect(c.anchor, c.pointer, kImage), c.selection) << c.anchor.x << "," << c.anchor.y;
}

TEST(Selection, AnythingWiderOrHigherThanTenPixelsIsADrag)
{
    EXPECT_FALSE(IsDraggedSelection(wxRect(0, 0, 2, 2)));
    EXPECT_FALSE(IsDraggedSelection(wxRect(0, 0, 10, 10)));
    EXPECT_TRUE(IsDraggedSelection(wxRect(0, 0, 11, 2)));
    EXPECT_TRUE(IsDraggedSelection(wxRect(0, 0, 2, 11)));
}

TEST(Selection, AHitIsTheFirstROIHoldingThePixel)
{
    const std::vector<wxRect> overlapping = {wxRect(0, 0, 10, 10), wxRect(5, 5, 10, 10)};
    EXPECT_EQ(HitROI(overlapping, wxPoint(7, 7)), 0);
    EXPECT_EQ(HitROI(overlapping, wxPoint(12, 12)), 1);
    EXPECT_EQ(HitROI(overlapping, wxPoint(15, 15)), -1); // one past the last pixel
    EXPECT_EQ(HitROI({}, wxPoint(0, 0)), -1);
}

namespace
{

struct LeftUpCase
{
    const char* what;
    int mode;
    wxRect selection;
    bool adding;
    std::vector<wxRect> rois;
    LeftUpAction::Kind kind;
    int hit;
};

std::ostream& operator<<(std::ostream& out, const LeftUpCase& c)
{
    return out << c.what;
}

class LeftUp : public testing::TestWithParam<LeftUpCase>
{
};

// A click selects 2 x 2 pixels from the clicked one, so the pixel tested is the one to its
// lower right: (x + 1, y + 1).
const LeftUpCase kLeftUpCases[] = {
    {"a 12-pixel drag replaces the ROIs", kCursorNormal, {50, 40, 14, 2}, false, kROIs, LeftUpAction::ReplaceROIs, -1},
    {"a 12-pixel drag with Shift adds one", kCursorAdd, {50, 40, 14, 2}, true, kROIs, LeftUpAction::AddROI, -1},
    {"a vertical drag counts too", kCursorNormal, {50, 40, 2, 11}, false, {}, LeftUpAction::ReplaceROIs, -1},
    {"a click never adds a ROI", kCursorAdd, {150, 80, 2, 2}, true, kROIs, LeftUpAction::Nothing, -1},
    {"a click beside every ROI deletes them all", kCursorNormal, {150, 80, 2, 2}, false, kROIs,
     LeftUpAction::DeleteAll, -1},
    {"even with none", kCursorNormal, {150, 80, 2, 2}, false, {}, LeftUpAction::DeleteAll, -1},
    {"a click on the second ROI selects it", kCursorNormal, {70, 20, 2, 2}, false, kROIs, LeftUpAction::SelectROI, 1},
    {"also while adding", kCursorAdd, {20, 60, 2, 2}, true, kROIs, LeftUpAction::SelectROI, 2},
    {"a click on a ROI's last pixel tests the one beyond it", kCursorNormal, {39, 29, 2, 2}, false, kROIs,
     LeftUpAction::DeleteAll, -1},
    {"a click just above-left of a ROI tests its first pixel", kCursorNormal, {9, 9, 2, 2}, false, kROIs,
     LeftUpAction::SelectROI, 0},
    {"video position: a drag does nothing", kCursorVideoPosition, {50, 40, 14, 2}, false, kROIs,
     LeftUpAction::Nothing, -1},
    {"video position: a click does nothing", kCursorVideoPosition, {150, 80, 2, 2}, false, kROIs,
     LeftUpAction::Nothing, -1},
};

} // namespace

TEST_P(LeftUp, DecidesWhatTheReleaseDoes)
{
    const LeftUpCase& c = GetParam();
    const LeftUpAction action = DecideLeftUp(c.mode, c.selection, c.adding, c.rois);
    EXPECT_EQ(action.kind, c.kind);
    if (c.kind == LeftUpAction::SelectROI)
    {
        EXPECT_EQ(action.hit, c.hit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftUp, testing::ValuesIn(kLeftUpCases));

// x = 10 is the start and x = width - 10 the end: (x - 10) / (width - 20).
TEST(VideoPosition, RunsFromTenPixelsInToTenPixelsBeforeTheRightEdge)
{
    EXPECT_DOUBLE_EQ(VideoPositionFraction(10, 420), 0.0);
    EXPECT_DOUBLE_EQ(VideoPositionFraction(410, 420), 1.0);
    EXPECT_DOUBLE_EQ(VideoPositionFraction(210, 420), 0.5);
    EXPECT_DOUBLE_EQ(VideoPositionFraction(0, 420), -0.025); // -10 / 400: the document limits it
}

// Scroll start plus press minus pointer: a pointer 5 right and 10 up of the press point
// scrolls 5 left and 10 down.
TEST(Panning, TheImageFollowsThePointer)
{
    EXPECT_EQ(PanScrollPosition(wxPoint(100, 50), wxPoint(20, 30), wxPoint(25, 20)), wxPoint(95, 60));
    EXPECT_EQ(PanScrollPosition(wxPoint(100, 50), wxPoint(20, 30), wxPoint(20, 30)), wxPoint(100, 50));
}

// During a drag: trunc((distance x scale / 3 + last move) x sign).
TEST(LineScroll, ScrollsByTheArrowStepOrTowardThePointerWhileDragging)
{
    const struct
    {
        bool line_down, selecting, panning;
        int distance;
        double scale;
        int last_move, step;
    } cases[] = {
        {true, false, false, 500, 1.0, 7, 20},    // a scroll bar's arrow
        {false, false, false, 500, 1.0, 7, -20},
        {true, true, false, 30, 1.0, 2, 12},      // 30 / 3 + 2, toward the pointer
        {false, true, false, 30, 1.0, 2, -12},
        {true, false, true, 30, 1.0, 2, -12},     // a pan alone goes the other way
        {false, false, true, 30, 1.0, 2, 12},
        {true, true, true, 30, 1.0, 2, 12},       // selecting decides when both run
        {true, true, false, 10, 0.5, 0, 1},       // 10 x 0.5 / 3 = 1.67, truncated
        {false, true, false, 10, 0.5, 0, -1},     // toward zero
        {true, true, false, 0, 1.0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineScrollStep(c.line_down, c.selecting, c.panning, c.distance, c.scale, c.last_move), c.step)
            << c.line_down << c.selecting << c.panning << " " << c.distance << " " << c.scale;
}

// Step 11 is 1.0; the first step 0.01, the last (22) 50.
TEST(WheelZoom, OneStepPerTurnAndOnlyTheTitleBelowTheFirst)
{
    EXPECT_EQ(WheelZoomFor(1.0, 0).kind, WheelZoom::Nothing);
    const WheelZoom in = WheelZoomFor(1.0, 120);
    EXPECT_EQ(in.kind, WheelZoom::Zoom);
    EXPECT_EQ(in.step, 12u);
    const WheelZoom out = WheelZoomFor(1.0, -120);
    EXPECT_EQ(out.kind, WheelZoom::Zoom);
    EXPECT_EQ(out.step, 10u);
    EXPECT_EQ(WheelZoomFor(0.01, -120).kind, WheelZoom::TitleOnly);
    // Past the last step: the window's limit brings it back to 22.
    EXPECT_EQ(WheelZoomFor(50.0, 1).step, 23u);
    unsigned step = 23;
    EXPECT_EQ(ClampZoomStep(step, 6000, 4000), 22u);
}
