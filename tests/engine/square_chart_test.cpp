// The chart of tilted dark squares that the ROI detector is tested on.
#include "support/square_chart.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

TEST(SquareChart, EdgesAreBlurredStepsAcrossEachSide)
{
    ChartLayout layout;
    layout.width = 200;
    layout.height = 200;
    layout.sigma = 2.0;
    layout.squares = {{100.0, 100.0, 120.0, 0.0}};
    const RGBImage image = MakeSquareChart(layout);
    EXPECT_EQ(image.at(100, 100)[0], 40);  // deep inside: dark
    EXPECT_EQ(image.at(5, 5)[1], 200);     // far outside: light
    // The right side is the line x = 160. Pixel 162 spans 0.75..1.25 sigma outside it;
    // the mean of Phi over that span is Phi(-1) + Phi''(-1) * 0.5^2 / 24 = 0.158655 +
    // 0.241971 / 96 = 0.161176 (Taylor), so 200 - 160 * 0.161176 = 174.2.
    EXPECT_EQ(image.at(162, 100)[2], 174);
    // Pixel 160 is centred on the side: half way, 120.
    EXPECT_EQ(image.at(160, 100)[0], 120);
}

TEST(SquareChart, TurnedSquareHasItsSidesWhereTheAngleSays)
{
    const TiltedSquare square{50.0, 50.0, 40.0, 5.0};
    // The right side's middle point lies 20 px from the centre along (cos 5deg, sin 5deg).
    const double a = 5.0 * M_PI / 180.0;
    const double x = 50.0 + 20.0 * std::cos(a), y = 50.0 + 20.0 * std::sin(a);
    EXPECT_NEAR(SideDepth(square, SquareSide::Right, x, y), 0.0, 1e-12);
    EXPECT_NEAR(SideDepth(square, SquareSide::Left, x, y), 40.0, 1e-12);
    EXPECT_NEAR(SquareDepth(square, x - 3.0 * std::cos(a), y - 3.0 * std::sin(a)), 3.0, 1e-12);
    EXPECT_NEAR(SquareDepth(square, x + 3.0 * std::cos(a), y + 3.0 * std::sin(a)), -3.0, 1e-12);
}
