#include "view/image/zoom_steps.h"

#include "document/assertion_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

TEST(ZoomSteps, RunFromOneHundredthToFiftyTimes)
{
    const double expected[] = {0.01, 0.02, 0.03, 0.05, 0.07, 0.1, 0.15, 0.2, 0.3, 0.5, 0.7, 1.0,
                               1.5,  2,    3,    5,    8,    12,  15,   18,  25,  35,  50};
    ASSERT_EQ(kZoomStepCount, std::size(expected));
    for (std::size_t i = 0; i < kZoomStepCount; ++i)
        EXPECT_EQ(g_zoom_steps[i], expected[i]) << "step " << i;
}

struct NearestCase
{
    double factor;
    unsigned step;
};

// Worked from the table: 1.25 lies halfway between 1.0 (step 11) and 1.5 (step 12), a tie that
// goes down; 2.5 halfway between 2 and 3; 1.3 is 0.3 above 1.0 and 0.2 below 1.5.
const NearestCase kNearestCases[] = {
    {1.25, 11}, {2.5, 13},  {1.3, 12},  {50, 22}, {1000, 22}, {0.005, 0}, {0, 0}, {-1, 0},
    {0.01, 0},  {0.016, 1}, {0.014, 0}, {1.0, 11}, {49, 22},  {42.5, 21}, {42.6, 22},
};

class NearestZoomStep : public testing::TestWithParam<NearestCase>
{
};

TEST_P(NearestZoomStep, IsTheClosestFactorWithTiesGoingDown)
{
    EXPECT_EQ(___GetNearScaleNum(GetParam().factor), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Factors, NearestZoomStep, testing::ValuesIn(kNearestCases));

TEST(NearestZoomStep, EveryStepIsItsOwnNearestAndEveryMidpointGoesDown)
{
    for (unsigned i = 0; i < kZoomStepCount; ++i)
        EXPECT_EQ(___GetNearScaleNum(g_zoom_steps[i]), i);
    // Midpoints of neighbours whose sum halves exactly in binary, so the tie is a true tie.
    for (unsigned i = 1; i < kZoomStepCount; ++i)
    {
        const double low = g_zoom_steps[i - 1], high = g_zoom_steps[i];
        const double middle = (low + high) / 2;
        if (middle - low != high - middle)
            continue;
        EXPECT_EQ(___GetNearScaleNum(middle), i - 1) << "between " << low << " and " << high;
    }
}

TEST(NearestZoomStep, NotANumberIsReportedAndGivesTheFirstStep)
{
    AssertionCounter assertions;
    EXPECT_EQ(___GetNearScaleNum(std::numeric_limits<double>::quiet_NaN()), 0u);
    ASSERT_EQ(AssertionCounter::Conditions().size(), 1u);
    EXPECT_EQ(AssertionCounter::Conditions()[0], "0");
}

struct ClampCase
{
    unsigned step;
    int width;
    int height;
    unsigned expected;
};

// Worked by hand: 100 x 100 at 0.01 is 1 pixel, raised to 0.5, step 9; 4000 x 3000 at 0.01 is
// raised by the width to 0.0125, then by the height to 1/60 = 0.0167, nearest 0.02; 6000 x 5000
// at 0.01 is 60 x 50, enough; 10 x 10 at 1.0 is raised to 5; step 40 becomes 22 first; a
// 700 x 700 image at 0.01 is raised to 1/14 = 0.0714, nearest 0.07 (49 pixels); a 40 pixel
// wide image at 1.0 is raised to 1.25, the tie between 1.0 and 1.5, which goes back to 1.0.
const ClampCase kClampCases[] = {
    {0, 100, 100, 9}, {0, 4000, 3000, 1}, {0, 6000, 5000, 0}, {11, 10, 10, 15},
    {40, 6000, 5000, 22}, {0, 700, 700, 4}, {22, 1, 1, 22}, {11, 40, 4000, 11},
};

class ClampZoom : public testing::TestWithParam<ClampCase>
{
};

TEST_P(ClampZoom, KeepsTheImageAboutFiftyPixelsEachWay)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(ClampZoomStep(c.step, c.width, c.height), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Images, ClampZoom, testing::ValuesIn(kClampCases));

TEST(ClampZoom, AnEmptyImageOnlyLimitsTheStepToTheTable)
{
    EXPECT_EQ(ClampZoomStep(3, 0, 0), 3u);
    EXPECT_EQ(ClampZoomStep(99, 0, 0), 22u);
}

} // namespace
