/*
 * Checks the record that CreateEdgeGlobalData builds for one ROI. The edge ends are turned back
 * from block coordinates into image coordinates, and the ROI is placed in an image third. The
 * record also holds its distance from the image centre, exposure percentages and the angle in
 * degrees. Make takes the ROI corners and the edge's block column in its first and last row, and
 * fixes angle, cut percentage and sd so each can be checked. GetROIPositionLetters turns a pair of
 * thirds into one or two letters.
 */
#include "engine/edge_global_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

// The edge runs from y 0 to the ROI height b - t in block coordinates; over and under are pixel
// counts, taken as a share of the ROI's area.
std::unique_ptr<EdgeGlobalData> Make(int image_w, int image_h, int l, int t, int r, int b, double s = 0.0,
                                     double e = 0.0, int orientation = 0, int over = 0, int under = 0)
{
    const int tl[2] = {l, t}, br[2] = {r, b};
    const double start[2] = {s, 0.0}, end[2] = {e, static_cast<double>(b - t)};
    return std::unique_ptr<EdgeGlobalData>(
        CreateEdgeGlobalData(image_w, image_h, tl, br, start, end, -0.1f, 2.5f, 0.125, over, under, orientation));
}

TEST(EdgeGlobalData, EdgeEndsUndoTheBlockTurn)
{
    // ROI (100, 200) .. (149, 249); edge at block column 3 in the first row, 5 in the last.
    struct Case
    {
        int orientation;
        double sx, sy, ex, ey;
        bool vertical;
    };
    // Orientation 1 sends first-row column 3 to y 200 + 3 on the right edge x 149; orientation 2
    // mirrors it to x 149 - 3 on the bottom row 249.
    const Case cases[] = {
        {0, 103, 200, 105, 249, true},
        {1, 149, 203, 100, 205, false},
        {2, 146, 249, 144, 200, true},
        {3, 100, 246, 149, 244, false},
    };
    for (const Case& c : cases)
    {
        const auto d = Make(1000, 800, 100, 200, 149, 249, 3.0, 5.0, c.orientation);
        EXPECT_EQ(d->m_edge_start[0], c.sx) << c.orientation;
        EXPECT_EQ(d->m_edge_start[1], c.sy) << c.orientation;
        EXPECT_EQ(d->m_edge_end[0], c.ex) << c.orientation;
        EXPECT_EQ(d->m_edge_end[1], c.ey) << c.orientation;
        EXPECT_EQ(d->m_vertical_edge, c.vertical) << c.orientation;
    }
}

TEST(EdgeGlobalData, ThirdsUseIntegerBounds)
{
    // Width 300: the middle third starts at column 100 and the right third at 200.
    struct Case
    {
        int left, right, pos_x;
    };
    // A 98..101 ROI has its centre before column 100 and stays left; 99..101 reaches 100 and
    // counts as middle; 199..201 likewise reaches 200 and counts as right.
    for (const Case& c : {Case{98, 101, -1}, Case{99, 101, 0}, Case{198, 201, 0}, Case{199, 201, 1}})
        EXPECT_EQ(Make(300, 90, c.left, 40, c.right, 50)->m_pos_x, c.pos_x) << c.left;
    EXPECT_EQ(Make(300, 90, 140, 0, 160, 10)->m_pos_y, -1);
    EXPECT_EQ(Make(300, 90, 140, 60, 160, 70)->m_pos_y, 1);
}

TEST(EdgeGlobalData, FiguresAndDistances)
{
    // ROI 100 x 50 at (10, 20): centre (59, 44) in a 200 x 100 image centred at (100, 50).
    const auto d = Make(200, 100, 10, 20, 109, 69, 0.0, 0.0, 0, 50, 5000);
    EXPECT_NEAR(d->m_center_dist, std::hypot(41.0, 6.0), 1e-12);
    EXPECT_NEAR(d->m_center_dist_rel, std::hypot(41.0, 6.0) / std::hypot(100.0, 50.0), 1e-7);
    // 50 of 5000 pixels at 255 is 1 %.
    EXPECT_FLOAT_EQ(d->m_overexposed, 1.0f);
    // An under count of 5000 is the whole ROI, so 100 %.
    EXPECT_FLOAT_EQ(d->m_underexposed, 100.0f);
    // -0.1 rad with pi taken as 3.14159.
    EXPECT_FLOAT_EQ(d->m_angle, -0.1f / 3.14159f * 180.0f);
    EXPECT_NE(d->m_angle, static_cast<float>(-0.1 / M_PI * 180.0));
    EXPECT_EQ(d->m_cut_percent, 2.5f);
    EXPECT_EQ(d->m_sd, 0.125f);
    EXPECT_EQ(d->m_image_width, 200);
    EXPECT_EQ(d->m_right, 109);
    EXPECT_EQ(d->m_bottom, 69);
}

TEST(ROIPositionLetters, OneOrTwoLetters)
{
    struct Case
    {
        int x, y;
        const char* text;
    };
    // x gives l, r or nothing and y then adds t or b; only the middle of both gives c.
    for (const Case& c : {Case{0, 0, "c"}, Case{0, 1, "b"}, Case{-1, 0, "l"}, Case{1, -1, "rt"}, Case{-1, 1, "lb"},
                          Case{0, -1, "t"}})
    {
        char out[3];
        GetROIPositionLetters(c.x, c.y, out);
        EXPECT_STREQ(out, c.text);
    }
}

} // namespace
