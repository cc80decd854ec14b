#include "view/plots/plot_transform.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

constexpr int kLimit = 1 << 20;

TEST(PlotTransform, RoundsHalfwayPixelsAwayFromZero)
{
    // Area (0, 0, 10, 10), x 0..10: scale 10 / 10 = 1, offset (0 * 10 - 9 * 0) / 10 = 0.
    const PlotTransform t(wxRect(0, 0, 10, 10), 0, 10, 0, 10);
    EXPECT_EQ(t.ToX(2.5), 3);
    EXPECT_EQ(t.ToX(-2.5), -3);
    EXPECT_EQ(t.ToX(2.4999), 2);
    EXPECT_EQ(t.ToX(-2.4999), -2);
    EXPECT_EQ(t.ToX(0), 0);
}

TEST(PlotTransform, MapsTheRangeOntoTheAreaWithTheMethodsOnePixelOffsets)
{
    // Area (10, 20, 100, 50), x 0..10, y 0..5: x scale 100 / 10 = 10, offset (10 * 10 - 109 * 0) / 10 = 10;
    // y scale -50 / 5 = -10, offset (69 * 5 - 20 * 0) / 5 = 69.
    const PlotTransform t(wxRect(10, 20, 100, 50), 0, 10, 0, 5);
    EXPECT_DOUBLE_EQ(t.m_x_scale, 10);
    EXPECT_DOUBLE_EQ(t.m_x_offset, 10);
    EXPECT_DOUBLE_EQ(t.m_y_scale, -10);
    EXPECT_DOUBLE_EQ(t.m_y_offset, 69);
    EXPECT_EQ(t.ToPoint(0, 0), wxPoint(10, 69));   // left edge, bottom row
    EXPECT_EQ(t.ToPoint(10, 5), wxPoint(110, 19)); // one past the right edge, one above the top
    EXPECT_EQ(t.ToY(0.25), 67);                    // 66.5 rounds away from zero
    EXPECT_EQ(t.ToX(0.25), 13);                    // 12.5 likewise
}

TEST(PlotTransform, ARangeNotStartingAtZeroShiftsByItsStartOverItsLength)
{
    // Area (0, 0, 101, 10), x 100..200: scale 1.01, offset (0 * 200 - 100 * 100) / 100 = -100,
    // so x 100 lands on pixel 1, not 0.
    const PlotTransform t(wxRect(0, 0, 101, 10), 100, 200, 0, 1);
    EXPECT_EQ(t.ToX(100), 1);
    EXPECT_EQ(t.ToX(200), 102);
}

TEST(PlotTransform, AnEmptyOrUnusableRangeIsEmpty)
{
    const wxRect area(0, 0, 100, 100);
    EXPECT_FALSE(PlotTransform(area, 0, 1, 0, 1).IsEmpty());
    EXPECT_TRUE(PlotTransform(area, 3, 3, 0, 1).IsEmpty());
    EXPECT_TRUE(PlotTransform(area, 0, 1, -100, -100).IsEmpty());
    EXPECT_TRUE(PlotTransform(area, 0, std::numeric_limits<double>::infinity(), 0, 1).IsEmpty());
    EXPECT_TRUE(PlotTransform(area, 0, 1, std::numeric_limits<double>::quiet_NaN(), 1).IsEmpty());
}

TEST(PlotTransform, ClampsValuesThatAreNotFiniteOrFarOffBeforeTheyBecomePixels)
{
    const PlotTransform t(wxRect(0, 0, 10, 10), 0, 10, 0, 10);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(t.ToX(inf), kLimit);
    EXPECT_EQ(t.ToX(-inf), -kLimit);
    EXPECT_EQ(t.ToX(1e300), kLimit);
    EXPECT_EQ(t.ToX(std::numeric_limits<double>::quiet_NaN()), -kLimit);
    // y grows downwards: a huge value lies far above the area.
    EXPECT_EQ(t.ToY(1e300), -kLimit);
}

} // namespace
