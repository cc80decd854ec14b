/*
 * Checks the plain conversions behind the Auto ROI dialog: slider positions from stored values and
 * back, the coupled moves of the minimum and maximum distance, the texts beside the sliders, and
 * the four orientation boxes as bits of a mask. Positions round to the nearest step and are
 * clamped to the slider's range. The distance moves keep the maximum at least a tenth above the
 * minimum.
 */
#include "dialogs/auto_roi_sliders.h"

#include <gtest/gtest.h>

namespace
{

TEST(AutoROISliders, PositionsOfStoredValuesAreTheNearestInRange)
{
    struct Case
    {
        float value;
        int angle_position, distance_position;
    };
    // Angle: value x 25 within 10..100; distance: value x 100 within 0..100.
    const Case cases[] = {
        {2.0f, 50, 100},  // the default tolerance; a distance of 2 is beyond the slider
        {0.71f, 18, 71},  // 17.75 rounds up; 0.71f is just under 71 hundredths
        {0.29f, 10, 29},  // 7.25 is below the angle slider; 0.29f is 28.999...
        {0.0f, 10, 0},
        {4.0f, 100, 100},
        {-1.0f, 10, 0},
        {0.123f, 10, 12},
        {1.0f, 25, 100},
    };
    for (const Case& c : cases)
    {
        // For 0.71f the angle gives 17.75, which rounds to 18, and the distance lies just under 71
        // but still rounds to 71; truncating instead would fail both.
        EXPECT_EQ(AngleSliderPosition(c.value), c.angle_position) << c.value;
        EXPECT_EQ(DistanceSliderPosition(c.value), c.distance_position) << c.value;
    }
}

TEST(AutoROISliders, AngleRoundTripsThroughTheSlider)
{
    // Every angle position must come back unchanged, so AngleFromSlider and AngleSliderPosition
    // have to share the factor of 25 and agree on rounding.
    for (int position = kAngleSliderMin; position <= kAngleSliderMax; ++position)
        EXPECT_EQ(AngleSliderPosition(AngleFromSlider(position)), position);
    // Position 50 stands for 2 degrees: edges from 3 to 7 degrees.
    EXPECT_EQ(AngleFromSlider(50), 2.0f);
    EXPECT_EQ(AngleToleranceText(AngleFromSlider(50)), "Angle tolerance: 3.00 - 7.00 deg");
    // Position 10 is a tolerance of 0.4, which gives 5 - 0.4 and 5 + 0.4.
    EXPECT_EQ(AngleToleranceText(AngleFromSlider(10)), "Angle tolerance: 4.60 - 5.40 deg");
}

TEST(AutoROISliders, DistancesRoundTripThroughTheSliders)
{
    for (int position = 0; position <= 90; ++position)
    {
        // A minimum of 0 and a maximum of 1 leave room for every tested position, so no move is
        // clamped and none pushes the other slider.
        float min_dist = 0.0f, max_dist = 1.0f;
        MoveMinDistance(position, min_dist, max_dist);
        EXPECT_EQ(DistanceSliderPosition(min_dist), position);
    }
    for (int position = 10; position <= 100; ++position)
    {
        float min_dist = 0.0f, max_dist = 1.0f;
        MoveMaxDistance(position, min_dist, max_dist);
        EXPECT_EQ(DistanceSliderPosition(max_dist), position);
    }
}

TEST(AutoROISliders, MinimumAndMaximumKeepTheirDistance)
{
    struct Case
    {
        const char* name;
        bool move_min;
        int position;
        float min_before, max_before;
        int min_position, max_position; // the sliders afterwards
    };
    const Case cases[] = {
        {"min pushes max up", true, 60, 0.0f, 0.5f, 60, 70},
        {"min stops at 0.9", true, 95, 0.0f, 0.5f, 90, 100},
        {"min below max leaves it", true, 30, 0.0f, 0.5f, 30, 50},
        {"min exactly 0.1 below max", true, 40, 0.0f, 0.5f, 40, 50},
        {"max at 0 stops at 0.1", false, 0, 0.0f, 0.5f, 0, 10},
        {"max pushes min down", false, 20, 0.5f, 1.0f, 10, 20},
        {"max above min leaves it", false, 80, 0.5f, 1.0f, 50, 80},
    };
    for (const Case& c : cases)
    {
        float min_dist = c.min_before, max_dist = c.max_before;
        (c.move_min ? MoveMinDistance : MoveMaxDistance)(c.position, min_dist, max_dist);
        EXPECT_EQ(DistanceSliderPosition(min_dist), c.min_position) << c.name;
        EXPECT_EQ(DistanceSliderPosition(max_dist), c.max_position) << c.name;
        // The slack of 1e-6 allows for single-precision subtraction: 0.7f - 0.6f comes out a hair
        // under 0.1f.
        EXPECT_GE(max_dist - min_dist, 0.1f - 1e-6f) << c.name;
    }
}

TEST(AutoROISliders, SearchRangeTextShowsTheNearestPerCents)
{
    EXPECT_EQ(SearchRangeText(0.0f, 1.0f), "Search range: 0% - 100% from center");
    // 0.29f x 100 is 28.999998 in single precision.
    EXPECT_EQ(SearchRangeText(0.29f, 0.7f), "Search range: 29% - 70% from center");
}

TEST(AutoROISliders, OrientationBoxesAreTheMasksBits)
{
    EXPECT_EQ(OrientationMask({true, true, true, true}), 15);
    EXPECT_EQ(OrientationMask({false, false, false, false}), 0);
    // The ticks are bits 1, 2, 4 and 8 in the order of OrientationTicks, so 1 + 4 is the first and
    // third box.
    EXPECT_EQ(OrientationMask({true, false, true, false}), 1 + 4);
    EXPECT_EQ(OrientationMask({false, true, false, true}), 2 + 8);
    // All sixteen masks survive the round trip, so OrientationTicksOf and OrientationMask undo
    // each other over four bits.
    for (int32_t mask = 0; mask < 16; ++mask)
        EXPECT_EQ(OrientationMask(OrientationTicksOf(mask)), mask);
    EXPECT_EQ(OrientationTicksOf(8), (OrientationTicks{false, false, false, true}));
}

} // namespace
