#include "engine/window_measurement.h"

#include <gtest/gtest.h>

TEST(WindowMeasurement, AngleMustLieStrictlyInsideTheRange)
{
    struct Case
    {
        float angle;
        double min_angle, max_angle;
        bool accepted;
    };
    const Case cases[] = {
        {0.1f, 3.0, 7.0, true},      // 0.1 rad: 5.73 degrees by the 57.29 rule
        {-0.1f, 3.0, 7.0, true},     // the sign does not count
        {0.0f, 0.0, 7.0, false},     // the lower end itself is out
        {0.2f, 3.0, 7.0, false},     // above 7 / 57.29 = 0.1222
        // 5 / 57.29 = 0.0872753 but 5 degrees are 0.0872665 rad: the range keeps the
        // program's own conversion, so 0.08727 is still below it.
        {0.08727f, 5.0, 9.0, false},
        {0.08728f, 5.0, 9.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAcceptedAngle(c.angle, c.min_angle, c.max_angle), c.accepted) << c.angle;
}

TEST(WindowMeasurement, OneStepPerChunkAndOneMore)
{
    EXPECT_EQ(CandidateSteps(0), 1);
    EXPECT_EQ(CandidateSteps(169), 1);
    EXPECT_EQ(CandidateSteps(170), 2); // the second step is empty
    EXPECT_EQ(CandidateSteps(4800), 29);
}
