// What the toolbars' gamma and frame fields accept, the texts they show and the channel
// selector's items.
#include "app/frame/tool_fields.h"

#include "app/start/settings_store.h"
#include "engine/color_convert.h"
#include "platform/settings_file.h"
#include "resources/command_ids.h"
#include "settings/calculations_settings_values.h"
#include "support/comma_locale.h"
#include "support/scoped_config_home.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ToolFields, GammaIsACNumberInTheRangeTheSettingsKeep)
{
    const struct
    {
        const char* text;
        std::optional<double> gamma;
    } cases[] = {
        {"2.2", 2.2},
        {"0.15", 0.15}, // both ends of the range are inside it
        {"6", 6.0},
        {"0.12", std::nullopt}, // the calculation settings dialog and a restart refuse it too
        {"0.1", std::nullopt},
        {"1e0", 1.0},   // the field takes e, E, + and - for exponents
        {" 1.8 ", 1.8}, // blanks around the number are no part of it
        {"0.05", std::nullopt},
        {"6.5", std::nullopt},
        {"1,5", std::nullopt}, // a comma is no decimal point in C notation
        {"", std::nullopt},
        {"e", std::nullopt},
        {"-2", std::nullopt},
        {"2.2.2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadGamma(c.text), c.gamma) << '"' << c.text << '"';

    EXPECT_EQ(GammaRejectedText("6.5"), "Value \"6.5\" is not valid. Please enter a number between 0.15 and 6.");
}

// What the field takes, the settings dialog takes and a restart keeps.
TEST(ToolFields, AGammaTheFieldTakesSurvivesARestart)
{
    testsupport::ScopedConfigHome home;
    testsupport::ScopedValue<double> gamma(CCalculationsSettingsValues::DefaultGamma, 1.0);
    for (const char* text : {"0.15", "6", "2.2"})
    {
        const std::optional<double> typed = ReadGamma(text);
        ASSERT_TRUE(typed) << text;
        EXPECT_TRUE(CCalculationsSettingsValues::IsUsableGamma(*typed)) << text;
        StoreGamma(*typed);
        SaveSettings();
        CCalculationsSettingsValues::DefaultGamma = 1.0;
        LoadSettings();
        EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, *typed) << text;
    }
}

TEST(ToolFields, AStoredGammaShowsInTheSettingsTexts)
{
    testsupport::ScopedValue<double> gamma(CCalculationsSettingsValues::DefaultGamma, 1.0);
    CCalculationsSettingsValues::UpdateSettingsTexts();
    ASSERT_TRUE(CCalculationsSettingsValues::settings_summary.EndsWith("; gamma:1"));
    StoreGamma(2.2);
    EXPECT_DOUBLE_EQ(CCalculationsSettingsValues::DefaultGamma, 2.2);
    // "%.2g" in the one-line summary, "%.2f" in the block of the tool tip.
    EXPECT_TRUE(CCalculationsSettingsValues::settings_summary.EndsWith("; gamma:2.2"))
        << CCalculationsSettingsValues::settings_summary;
    EXPECT_TRUE(CCalculationsSettingsValues::settings_block.EndsWith("Gamma: 2.20"))
        << CCalculationsSettingsValues::settings_block;
    CCalculationsSettingsValues::DefaultGamma = 1.0;
    CCalculationsSettingsValues::UpdateSettingsTexts();
}

TEST(ToolFields, GammaIsReadAndShownTheCWayInAnyLocale)
{
    testsupport::ScopedCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(ReadGamma("2.2"), 2.2);
    EXPECT_EQ(ReadGamma("2,2"), std::nullopt);
    EXPECT_EQ(GammaFieldText(2.2), "2.2");
}

TEST(ToolFields, GammaShowsThreeSignificantDigits)
{
    EXPECT_EQ(GammaFieldText(2.2), "2.2");
    EXPECT_EQ(GammaFieldText(1.23456), "1.23");
    EXPECT_EQ(GammaFieldText(6.0), "6");
    EXPECT_EQ(GammaFieldText(0.15), "0.15");
}

TEST(ToolFields, FrameIndexLiesInsideTheVideo)
{
    // A clip of 20 frames has the indices 0 to 19.
    const struct
    {
        const char* text;
        std::optional<int64_t> index;
    } cases[] = {
        {"0", 0}, {"19", 19}, {"6", 6}, {"20", std::nullopt}, {"-1", std::nullopt},
        {"", std::nullopt}, {"1.5", std::nullopt}, {"1e1", std::nullopt},
        {"99999999999999999999", std::nullopt}, // beyond 64 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFrameIndex(c.text, 20), c.index) << '"' << c.text << '"';
    EXPECT_EQ(ReadFrameIndex("0", 0), std::nullopt); // a video without frames takes none

    // The message names the last frame that is taken.
    EXPECT_EQ(FrameRejectedText("250", 250), "Value \"250\" is not valid. Please enter a number between 0 and 249");
    EXPECT_EQ(FrameRejectedText("50", 50), "Value \"50\" is not valid. Please enter a number between 0 and 49");
    // Frame 125 of 250 starts half-way through the video.
    EXPECT_DOUBLE_EQ(FrameProgress(125, 250), 0.5);
    EXPECT_DOUBLE_EQ(FrameProgress(0, 20), 0.0);
}

TEST(ToolFields, TheFieldsTakeInputWithAnImageTheFrameFieldWithAVideo)
{
    const double still = -1.0; // a still image's progress
    const struct
    {
        int id;
        bool has_image_document;
        double progress;
        bool enabled;
    } cases[] = {
        {ID_GAMMA_FIELD, false, still, false}, {ID_FRAME_FIELD, false, still, false},
        {ID_GAMMA_FIELD, true, still, true},   {ID_FRAME_FIELD, true, still, false},
        {ID_GAMMA_FIELD, true, 0.0, true},     {ID_FRAME_FIELD, true, 0.0, true},
        {ID_FRAME_FIELD, true, 0.95, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsToolFieldEnabled(c.id, c.has_image_document, c.progress), c.enabled)
            << c.id << " " << c.has_image_document << " " << c.progress;
}

TEST(ToolFields, TheSelectorsItemsAreRedGreenBlueAndLuminance)
{
    EXPECT_EQ(ChannelOfSelection(0), &g_icolor_r);
    EXPECT_EQ(ChannelOfSelection(1), &g_icolor_g);
    EXPECT_EQ(ChannelOfSelection(2), &g_icolor_b);
    EXPECT_EQ(ChannelOfSelection(3), &g_icolor_y);
    EXPECT_EQ(ChannelOfSelection(-1), nullptr); // no selection
}
