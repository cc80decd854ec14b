// The generator the engine tests measure against: checked here against its own definition.
#include "support/synthetic_edge.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

// With sigma 0 each pixel takes the share of its area on each side of the edge line. Pixel 5 spans
// 4.5..5.5 and the edge is at 4.75, so it is a quarter dark and a quarter light short: each
// channel is three quarters of its light level, 200 * 0.75 = 150, 100 * 0.75 = 75, 40 * 0.75 = 30.
// Pixels 4 and 6 lie wholly on one side.
TEST(SyntheticEdge, SharpUprightEdgeCoversPixelsByArea)
{
    EdgeSpec spec;
    spec.width = 10;
    spec.height = 2;
    spec.angle_deg = 0.0;
    spec.sigma = 0.0;
    spec.centre_x = 4.75; // pixel 5 spans 4.5..5.5: a quarter of it is dark
    spec.dark = {0, 0, 0};
    spec.light = {200, 100, 40};
    const RGBImage image = MakeSlantedEdge(spec);
    EXPECT_EQ(image.at(4, 0)[0], 0);
    EXPECT_EQ(image.at(5, 0)[0], 150); // 0.75 * 200
    EXPECT_EQ(image.at(5, 1)[1], 75);  // 0.75 * 100
    EXPECT_EQ(image.at(5, 1)[2], 30);
    EXPECT_EQ(image.at(6, 0)[0], 200);
}

// The spec's other fields keep their defaults. A pixel near the border on the named side must show
// green 200, and one near the opposite border green 40.
TEST(SyntheticEdge, EachLightSidePutsTheLightLevelThere)
{
    struct Case
    {
        LightSide side;
        int light_x, light_y, dark_x, dark_y;
    };
    for (const Case& c : {Case{LightSide::Right, 38, 20, 1, 20}, Case{LightSide::Left, 1, 20, 38, 20},
                          Case{LightSide::Bottom, 20, 38, 20, 1}, Case{LightSide::Top, 20, 1, 20, 38}})
    {
        EdgeSpec spec;
        spec.width = spec.height = 40;
        spec.light_side = c.side;
        const RGBImage image = MakeSlantedEdge(spec);
        EXPECT_EQ(image.at(c.light_x, c.light_y)[1], 200);
        EXPECT_EQ(image.at(c.dark_x, c.dark_y)[1], 40);
    }
}

// EdgeFraction gives the blurred step at a point before pixel averaging. At x 52, two pixels past
// the centre 50 with sigma 2, that is Phi(1), and at the centre itself it is exactly one half.
TEST(SyntheticEdge, BlurFollowsTheNormalDistribution)
{
    EdgeSpec spec;
    spec.angle_deg = 0.0;
    spec.sigma = 2.0;
    spec.centre_x = 50.0;
    // One sigma into the light side: Phi(1) = 0.8413 of the step, before the aperture.
    EXPECT_NEAR(EdgeFraction(spec, 52.0, 10.0), 0.841345, 1e-6);
    EXPECT_NEAR(EdgeFraction(spec, 50.0, 10.0), 0.5, 1e-12);
}

TEST(SyntheticEdge, AnalyticMTFIsGaussianTimesAperture)
{
    EXPECT_DOUBLE_EQ(AnalyticMTF(1.0, 0.0), 1.0);
    // f = 0.5: exp(-2 pi^2 * 0.25) * (1 / (pi / 2)) = 0.0071918 * 0.63662
    EXPECT_NEAR(AnalyticMTF(1.0, 0.5), std::exp(-M_PI * M_PI / 2.0) * 2.0 / M_PI, 1e-15);
    // The crossing for level 0.5 is checked by putting it back into AnalyticMTF, which must give
    // 0.5 there.
    const double f50 = AnalyticMTFCrossing(1.0, 0.5);
    EXPECT_NEAR(AnalyticMTF(1.0, f50), 0.5, 1e-12);
}
