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
        EXPECT_EQ(IsAcceptedAngle(c.angle, WindowParameters(MeasurementParameters{}, c.min_angle, c.max_angle)),
                  c.accepted)
            << c.angle;
}

TEST(WindowMeasurement, OneStepPerChunkAndOneMore)
{
    EXPECT_EQ(CandidateSteps(0), 1);
    EXPECT_EQ(CandidateSteps(169), 1);
    EXPECT_EQ(CandidateSteps(170), 2); // the second step is empty
    EXPECT_EQ(CandidateSteps(4800), 29);
}

TEST(WindowMeasurement, WindowsAreMeasuredStrictlyWithTheCalculationSettings)
{
    MeasurementParameters calculation;
    calculation.BinCount = 800;
    calculation.Interpolation = 1;
    calculation.HammingR = 25.0;
    calculation.Gamma = 2.2;
    calculation.Desharp = 1.5;
    const MeasurementParameters window = WindowParameters(calculation, 3.0, 7.0);
    EXPECT_EQ(window.BinCount, 800u);
    EXPECT_EQ(window.Interpolation, 1);
    EXPECT_EQ(window.HammingR, 25.0);
    EXPECT_EQ(window.Gamma, 2.2);
    // The detector's own: strict edge test, no cut, a residual of at most 0.2 pixel, no
    // smoothing, and the angles in radians by the 57.29 rule.
    EXPECT_EQ(window.QualityThreshold, 100);
    EXPECT_EQ(window.MaxCut, 0u);
    EXPECT_EQ(window.MaxSD, 0.2);
    EXPECT_EQ(window.Desharp, 0.0);
    EXPECT_EQ(window.AngleMin, 3.0 / 57.29);
    EXPECT_EQ(window.AngleMax, 7.0 / 57.29);
}
