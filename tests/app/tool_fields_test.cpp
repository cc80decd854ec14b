// What the toolbars' gamma and frame fields accept, the texts they show and the channel
// selector's items.
#include "app/tool_fields.h"

#include "engine/color_convert.h"
#include "resources/command_ids.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ToolFields, GammaIsACNumberFromATenthToSix)
{
    const struct
    {
        const char* text;
        std::optional<double> gamma;
    } cases[] = {
        {"2.2", 2.2},
        {"0.1", 0.1}, // both ends of the range are inside it
        {"6", 6.0},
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

    EXPECT_EQ(GammaRejectedText("6.5"), "Value \"6.5\" is not valid. Please enter a number between 0.1 and 6.");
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
    EXPECT_EQ(GammaFieldText(0.1), "0.1");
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

    EXPECT_EQ(FrameRejectedText("250", 250), "Value \"250\" is not valid. Please enter a number between 0 and 250");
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
