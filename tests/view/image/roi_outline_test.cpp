// The pixels of the ROI outlines: which ones a solid and a dashed outline cover at each phase,
// the lines of the edge segments, and the video-position bar.
#include "view/image/roi_outline.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace
{

using Pixels = std::set<std::pair<int, int>>;

Pixels PixelsOf(const std::vector<wxRect>& runs)
{
    Pixels pixels;
    for (const wxRect& run : runs)
    {
        EXPECT_TRUE(run.width == 1 || run.height == 1) << "a run is one pixel thick";
        for (int y = run.y; y < run.y + run.height; ++y)
            for (int x = run.x; x < run.x + run.width; ++x)
                EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel " << x << ", " << y << " twice";
    }
    return pixels;
}

void AddRow(Pixels& pixels, int y, int x_first, int x_last)
{
    for (int x = x_first; x <= x_last; ++x)
        pixels.insert({x, y});
}

void AddColumn(Pixels& pixels, int x, int y_first, int y_last)
{
    for (int y = y_first; y <= y_last; ++y)
        pixels.insert({x, y});
}

Pixels Outline(const OutlineCorners& corners, int grow, int phase, bool dashed)
{
    std::vector<wxRect> runs;
    AddOutlineRuns(corners, grow, phase, dashed, runs);
    Pixels pixels;
    // The two halves may cross at a corner; as a set they count once.
    for (const wxRect& run : runs)
        for (int y = run.y; y < run.y + run.height; ++y)
            for (int x = run.x; x < run.x + run.width; ++x)
                pixels.insert({x, y});
    return pixels;
}

// Left 10, top 20, right 30, bottom 40.
const OutlineCorners kCorners{10, 20, 30, 40};

} // namespace

TEST(DashPhase, RunsOneToSevenAndRoundAgain)
{
    int phase = 0;
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 1, 2};
    for (int tick = 0; tick < 9; ++tick)
    {
        phase = NextDashPhase(phase);
        EXPECT_EQ(phase, expected[tick]) << "after tick " << tick + 1;
    }
}

TEST(Outline, CornersLieGrowPixelsOutsideTheFirstAndLastPixel)
{
    const OutlineCorners c = CornersAround(wxPoint(12, 22), wxPoint(28, 38), 2);
    EXPECT_EQ(c.left, 10);
    EXPECT_EQ(c.top, 20);
    EXPECT_EQ(c.right, 30);
    EXPECT_EQ(c.bottom, 40);
}

// Every pixel of the border but the bottom-right corner, where both halves end.
TEST(Outline, ASolidOutlineCoversTheBorderButItsLastCorner)
{
    Pixels expected;
    AddRow(expected, 20, 10, 29);
    AddColumn(expected, 30, 20, 39);
    AddColumn(expected, 10, 20, 39);
    AddRow(expected, 40, 10, 29);
    EXPECT_EQ(Outline(kCorners, 0, 0, false), expected);
}

// Grown by 2, both halves start 2 pixels from the top-left corner: (10, 20), (11, 20) and
// (10, 21) stay open.
TEST(Outline, AGrownOutlineLeavesItsTopLeftCornerOpen)
{
    Pixels expected;
    AddRow(expected, 20, 12, 29);
    AddColumn(expected, 30, 20, 39);
    AddColumn(expected, 10, 22, 39);
    AddRow(expected, 40, 10, 29);
    EXPECT_EQ(Outline(kCorners, 2, 0, false), expected);
}

// Phase 1: the top half starts at x = 11 and runs 19 pixels to x = 29, then down the right
// side from y = 20; pixel k of the walk is drawn when k mod 7 < 3. Top: k 0-2 at x 11-13,
// 7-9 at 18-20, 14-16 at 25-27; the right side starts at k = 19: k 21-23 at y 22-24, 28-30 at
// y 29-31, 35-37 at y 36-38. Left half from (10, 21): k 0-2 at y 21-23, 7-9 at 28-30, 14-16 at
// 35-37; the bottom row starts at k = 19 (x = 10): k 21-23 at x 12-14, 28-30 at 19-21, 35-37
// at 26-28.
TEST(Outline, DashesAreThreePixelsOnFourOffFromThePhase)
{
    Pixels expected;
    AddRow(expected, 20, 11, 13);
    AddRow(expected, 20, 18, 20);
    AddRow(expected, 20, 25, 27);
    AddColumn(expected, 30, 22, 24);
    AddColumn(expected, 30, 29, 31);
    AddColumn(expected, 30, 36, 38);
    AddColumn(expected, 10, 21, 23);
    AddColumn(expected, 10, 28, 30);
    AddColumn(expected, 10, 35, 37);
    AddRow(expected, 40, 12, 14);
    AddRow(expected, 40, 19, 21);
    AddRow(expected, 40, 26, 28);
    EXPECT_EQ(Outline(kCorners, 0, 1, true), expected);
}

// Phase 6: the halves start at x = 16 and y = 26; two short lines from (12, 20) and (10, 22)
// back toward the corner close the gap: (12, 20), (11, 20) and (10, 22), (10, 21).
TEST(Outline, PastPhaseFourShortLinesCloseTheGapAtTheCorner)
{
    std::vector<wxRect> runs;
    AddOutlineRuns(kCorners, 0, 6, true, runs);
    const Pixels pixels = PixelsOf(runs);
    for (const auto& p : {std::make_pair(11, 20), std::make_pair(12, 20), std::make_pair(10, 21), std::make_pair(10, 22)})
        EXPECT_EQ(pixels.count(p), 1u) << p.first << ", " << p.second;
    for (const auto& p : {std::make_pair(10, 20), std::make_pair(13, 20), std::make_pair(15, 20), std::make_pair(10, 25)})
        EXPECT_EQ(pixels.count(p), 0u) << p.first << ", " << p.second;
    // The top half's first dash: x 16-18.
    for (int x = 16; x <= 18; ++x)
        EXPECT_EQ(pixels.count({x, 20}), 1u) << x;
    EXPECT_EQ(pixels.count({19, 20}), 0u);
}

// The dashes of consecutive phases are the same pattern moved one pixel along the top row.
TEST(Outline, EachPhaseMovesTheDashesOnePixel)
{
    for (int phase = 1; phase < 4; ++phase)
    {
        const Pixels now = Outline(kCorners, 0, phase, true);
        const Pixels next = Outline(kCorners, 0, phase + 1, true);
        for (int x = 14; x < 29; ++x)
            EXPECT_EQ(now.count({x, 20}), next.count({x + 1, 20})) << "phase " << phase << ", x " << x;
    }
}

// A line walks from its first point toward the last, which it leaves out.
TEST(Line, LeavesItsLastPointOut)
{
    std::vector<wxRect> runs;
    AddLineRuns(wxPoint(5, 5), wxPoint(5, 12), false, runs);
    Pixels expected;
    AddColumn(expected, 5, 5, 11);
    EXPECT_EQ(PixelsOf(runs), expected);
}

// A diagonal one step over per step down: (0, 0) to (3, 3) gives (0, 0), (1, 1), (2, 2).
TEST(Line, ADiagonalStepsBothWays)
{
    std::vector<wxRect> runs;
    AddLineRuns(wxPoint(0, 0), wxPoint(3, 3), false, runs);
    EXPECT_EQ(PixelsOf(runs), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
}

// A steep line 20 pixels down and 2 across has one pixel per row: 20 pixels, going right
// twice, joined into column runs.
TEST(Line, ASteepLineHasOnePixelPerRow)
{
    std::vector<wxRect> runs;
    AddLineRuns(wxPoint(100, 0), wxPoint(102, 20), false, runs);
    const Pixels pixels = PixelsOf(runs);
    EXPECT_EQ(pixels.size(), 20u);
    std::set<int> rows;
    for (const auto& p : pixels)
    {
        rows.insert(p.second);
        EXPECT_GE(p.first, 100);
        EXPECT_LE(p.first, 102);
    }
    EXPECT_EQ(rows.size(), 20u);
    EXPECT_LE(runs.size(), 3u);
}

TEST(Line, ADashedLineIsDashedFromItsStart)
{
    std::vector<wxRect> runs;
    AddLineRuns(wxPoint(0, 0), wxPoint(0, 15), true, runs);
    Pixels expected;
    AddColumn(expected, 0, 0, 2);
    AddColumn(expected, 0, 7, 9);
    AddColumn(expected, 0, 14, 14);
    EXPECT_EQ(PixelsOf(runs), expected);
}

// V spans the client corners inclusive: a 400 x 300 client area scrolled to (50, 60) gives
// V = (50, 60, 401, 301); top = 60 - 1 + (301 - 30) = 330.
TEST(PositionBar, LiesAlongTheBottomTenPixelsInFromEachSide)
{
    EXPECT_EQ(PositionBarRect(wxRect(50, 60, 401, 301)), wxRect(60, 330, 381, 10));
    EXPECT_EQ(ProgressBarWidth(381, 0.5), 190); // 190.5 truncated
    EXPECT_EQ(ProgressBarWidth(381, 0.0), 0);
    EXPECT_EQ(ProgressBarWidth(381, 1.0), 381);
}

// A 1 x 1 client area: V is 2 x 2; top = -1 + (2 - 0) = 1; the width 2 - 20 is negative.
TEST(PositionBar, ATinyClientAreaKeepsTheHeightAndGetsANegativeWidth)
{
    const wxRect bar = PositionBarRect(wxRect(0, 0, 2, 2));
    EXPECT_EQ(bar.height, 10);
    EXPECT_EQ(bar.y, 1);
    EXPECT_EQ(bar.width, -18);
}

namespace
{

// A box is repainted whole when it holds at most five times the pixels of its border.
TEST(RepaintWhole, ASmallOutlineButNotALargeOne)
{
    EXPECT_TRUE(RepaintWhole(wxRect(0, 0, 12, 24)));  // 288 pixels, 68 on the border
    EXPECT_TRUE(RepaintWhole(wxRect(5, 5, 1, 40)));   // all border
    EXPECT_FALSE(RepaintWhole(wxRect(0, 0, 30, 30))); // 900 pixels, 116 on the border
    EXPECT_FALSE(RepaintWhole(wxRect(0, 0, 60, 60))); // 3600 pixels, 236 on the border
}

// Boxes one below the other, 2 pixels apart, become one; one far away stays apart.
TEST(AddRepaintBox, JoinsNeighboursOnly)
{
    std::vector<wxRect> rects;
    AddRepaintBox(rects, wxRect(0, 0, 12, 8));
    AddRepaintBox(rects, wxRect(0, 10, 12, 8)); // 216 pixels joined against 192 apart
    AddRepaintBox(rects, wxRect(0, 20, 12, 8));
    AddRepaintBox(rects, wxRect(200, 20, 12, 8));
    EXPECT_EQ(rects, (std::vector<wxRect>{wxRect(0, 0, 12, 28), wxRect(200, 20, 12, 8)}));
}

} // namespace
