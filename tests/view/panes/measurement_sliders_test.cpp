/*
 * Checks the mapping between slider positions 0 to 100 and the stored measurement options:
 * frequency is position / 100 cycles per pixel, rise is half the position and level is the
 * position itself, with stored values off the slider clamped to its ends. It also checks the
 * global drag state, where BeginSliderDrag lowers CPlotBarValues::antialiasing_scale to 1 and
 * EndSliderDrag puts the earlier factor back. ScopedValue members restore every global they touch
 * after each test.
 */
#include "view/panes/measurement_sliders.h"

#include "settings/document_settings_values.h"
#include "settings/plot_bar_values.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using testsupport::ScopedValue;

TEST(MeasurementSliders, FrequencyRoundTripsOverEveryPosition)
{
    for (int position = 0; position <= 100; ++position)
    {
        // position / 100 cycles per pixel, shown again at the same position.
        EXPECT_DOUBLE_EQ(FrequencyFromSliderPosition(position), position / 100.0);
        EXPECT_EQ(FrequencySliderPosition(FrequencyFromSliderPosition(position)), position) << position;
    }
}

TEST(MeasurementSliders, StoredFrequenciesThatTruncationPutsAStepBack)
{
    // In binary floating point 0.29 * 100 is just below 29 (likewise 57 and 58).
    ASSERT_EQ(static_cast<int>(0.29 * 100), 28);
    // The position is therefore not simply the value times 100 truncated: 0.29 must show at 29.
    EXPECT_EQ(FrequencySliderPosition(0.29), 29);
    EXPECT_EQ(FrequencySliderPosition(0.57), 57);
    EXPECT_EQ(FrequencySliderPosition(0.58), 58);
    EXPECT_EQ(FrequencySliderPosition(0.1), 10);
    EXPECT_EQ(FrequencySliderPosition(0.37), 37);
}

TEST(MeasurementSliders, RiseIsHalfThePositionAndShowsAtTwiceTheRise)
{
    EXPECT_EQ(RiseFromSliderPosition(25), 12);
    EXPECT_EQ(RiseSliderPosition(12), 24);
    for (int position = 0; position <= 100; ++position)
        EXPECT_EQ(RiseSliderPosition(RiseFromSliderPosition(position)), position - position % 2) << position;
}

TEST(MeasurementSliders, LevelIsThePosition)
{
    for (int position = 0; position <= 100; ++position)
        EXPECT_EQ(LevelSliderPosition(LevelFromSliderPosition(position)), position) << position;
}

TEST(MeasurementSliders, StoredValuesOutsideTheSliderShowAtItsEnds)
{
    EXPECT_EQ(FrequencySliderPosition(1.7), 100);
    EXPECT_EQ(FrequencySliderPosition(-0.2), 0);
    // Not a number shows at the low end.
    EXPECT_EQ(FrequencySliderPosition(std::nan("")), 0);
    // Rise 60 would sit at twice 60 = 120, which is clamped to 100.
    EXPECT_EQ(RiseSliderPosition(60), 100);
    EXPECT_EQ(LevelSliderPosition(-5), 0);
    EXPECT_EQ(LevelSliderPosition(250), 100);
}

// What the settings store keeps is exactly what the sliders give, both ends included.
TEST(MeasurementSliders, TheirEndsAreTheBoundsTheStoredValuesAreKeptWithin)
{
    EXPECT_EQ(LevelFromSliderPosition(0), 0);
    EXPECT_EQ(RiseFromSliderPosition(0), 0);
    EXPECT_EQ(FrequencyFromSliderPosition(0), 0.0);
    EXPECT_EQ(LevelFromSliderPosition(100), CDocumentSettingsValues::kMaxLevel);
    EXPECT_EQ(RiseFromSliderPosition(100), CDocumentSettingsValues::kMaxRise);
    EXPECT_EQ(FrequencyFromSliderPosition(100), CDocumentSettingsValues::kMaxFrequency);
}

struct Drag
{
    int before;
    int restored; // what a factor that is not 1, 2 or 4 comes back as: 1
};

class SliderDrag : public testing::TestWithParam<Drag>
{
protected:
    // GetParam is usable in member initialisers, so each instance starts from its own factor, with
    // g_slider_dragging false and g_saved_antialiasing 0.
    ScopedValue<int> m_scale{CPlotBarValues::antialiasing_scale, GetParam().before};
    ScopedValue<bool> m_dragging{g_slider_dragging, false};
    ScopedValue<int> m_saved{g_saved_antialiasing, 0};
};

TEST_P(SliderDrag, SupersamplingIsOffWhileTheThumbMoves)
{
    BeginSliderDrag();
    EXPECT_TRUE(g_slider_dragging);
    EXPECT_EQ(CPlotBarValues::antialiasing_scale, 1);
    // This later call must not save the current 1 over the saved factor, or factors 2 and 4 would
    // come back as 1.
    BeginSliderDrag(); // every further move of the same drag
    EXPECT_EQ(CPlotBarValues::antialiasing_scale, 1);
    EndSliderDrag();
    EXPECT_FALSE(g_slider_dragging);
    EXPECT_EQ(CPlotBarValues::antialiasing_scale, GetParam().restored);
}

INSTANTIATE_TEST_SUITE_P(Factors, SliderDrag, testing::Values(Drag{1, 1}, Drag{2, 2}, Drag{4, 4}, Drag{3, 1}),
                         [](const testing::TestParamInfo<Drag>& info) {
                             // Test names carry the starting factor, for example Factor3.
                             return "Factor" + std::to_string(info.param.before);
                         });

TEST(SliderDragEnd, AReleaseWithoutADragLeavesTheFactor)
{
    ScopedValue<int> scale(CPlotBarValues::antialiasing_scale, 4);
    ScopedValue<bool> dragging(g_slider_dragging, false);
    ScopedValue<int> saved(g_saved_antialiasing, 0);
    // With no drag under way the factor stays 4 instead of taking the saved 0.
    EndSliderDrag();
    EXPECT_EQ(CPlotBarValues::antialiasing_scale, 4);
}

} // namespace
