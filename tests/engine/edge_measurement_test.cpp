#include "engine/color_convert.h"
#include "engine/edge_global_data.h"
#include "engine/edge_measurement.h"
#include "support/measure_roi.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace
{

class EdgeMeasurement : public ::testing::Test
{
protected:
    void TearDown() override { SetLumaWeights(0); }
};

TEST_F(EdgeMeasurement, FindsTheDrawnEdge)
{
    // The default edge: 100 x 60, light right, 5 degrees through the centre (49.5, 29.5).
    const EdgeSpec spec;
    const Measurement m = MeasureROI(MakeSlantedEdge(spec), 0, 0, 100, 60);
    ASSERT_NE(m.curves, nullptr);
    EXPECT_EQ(m.orientation, 0);
    // The block's edge runs x = 49.5 + (y - 29.5) tan 5 deg, so the slope is tan 5 deg and
    // the angle -atan(slope) = -5 degrees.
    EXPECT_NEAR(m.angle, -5.0 * M_PI / 180.0, 2e-4);
    EXPECT_NEAR(m.edge_start[0], 49.5 - 29.5 * std::tan(5.0 * M_PI / 180.0), 0.02);
    EXPECT_NEAR(m.edge_end[0], 49.5 + 29.5 * std::tan(5.0 * M_PI / 180.0), 0.02);
    EXPECT_EQ(m.edge_end[1], 59.0);
    EXPECT_LT(m.sd, 0.05);
    EXPECT_EQ(m.cut, 0.0f);
}

TEST_F(EdgeMeasurement, UniformBlockHasNoEdge)
{
    EdgeSpec spec;
    spec.light = spec.dark;
    const Measurement m = MeasureROI(MakeSlantedEdge(spec), 0, 0, 100, 60);
    EXPECT_EQ(m.curves, nullptr);
}

} // namespace
