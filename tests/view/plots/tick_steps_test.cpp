#include "view/plots/tick_steps.h"

#include "plot_fixture.h"
#include "recording_canvas.h"
#include "view/plots/distance_plot.h"
#include "view/plots/esf_plot.h"
#include "view/plots/mtf_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using Labels = std::vector<std::pair<std::string, wxPoint>>;

Labels DrawnLabels(const RecordingCanvas& canvas)
{
    Labels labels;
    for (const DrawnItem& item : canvas.Of(DrawnItem::Text))
        labels.emplace_back(item.text, item.points[0]);
    return labels;
}

TEST(TickSteps, TheFirstStepThatFitsElseTheLast)
{
    // tw = 10: MTF 0.1 from w 400 (4 tw <= 0.1 w), 0.2 from 200, 0.5 from 80, else 1.
    EXPECT_EQ(MTFTickStep(10, 400), 0.1);
    EXPECT_EQ(MTFTickStep(10, 399), 0.2);
    EXPECT_EQ(MTFTickStep(10, 200), 0.2);
    EXPECT_EQ(MTFTickStep(10, 199), 0.5);
    EXPECT_EQ(MTFTickStep(10, 80), 0.5);
    EXPECT_EQ(MTFTickStep(10, 79), 1.0);
    EXPECT_EQ(MTFTickStep(10, 0), 1.0);
    // ESF: 1 from w 800 (4 tw <= w / 20), 2 from 400, 5 from 160, 10 from 80 and below.
    EXPECT_EQ(ESFTickStep(10, 800), 1);
    EXPECT_EQ(ESFTickStep(10, 799), 2);
    EXPECT_EQ(ESFTickStep(10, 400), 2);
    EXPECT_EQ(ESFTickStep(10, 399), 5);
    EXPECT_EQ(ESFTickStep(10, 160), 5);
    EXPECT_EQ(ESFTickStep(10, 159), 10);
    EXPECT_EQ(ESFTickStep(10, 10), 10);
    // Distance: 0.1 from w 300 (3 tw <= 0.1 w), 0.25 from 120, 0.5 from 60, else 1.
    EXPECT_EQ(DistanceTickStep(10, 300), 0.1);
    EXPECT_EQ(DistanceTickStep(10, 299), 0.25);
    EXPECT_EQ(DistanceTickStep(10, 120), 0.25);
    EXPECT_EQ(DistanceTickStep(10, 119), 0.5);
    EXPECT_EQ(DistanceTickStep(10, 60), 0.5);
    EXPECT_EQ(DistanceTickStep(10, 59), 1.0);
}

// The recording canvas measures "0.2" in the 12-point tick font as 3 x 7 = 21 pixels, "0" as
// 7 and "100%" as 28. Labels stand at y + h - 1 + 5 = 104 under an area (0, 0, w, 100).
class DrawnTicks : public testing::Test
{
protected:
    PlotSettings settings;
    RecordingCanvas canvas;
};

TEST_F(DrawnTicks, MTFLabelsEveryTenthFromFortyLabelWidths)
{
    DrawMTFTicks(canvas, wxRect(0, 0, 840, 100));
    // At trunc(840 v - 10), v accumulated from 0.1 (the eighth sum, 0.7999999999999999, still
    // gives 672 after the product's rounding).
    const Labels expected = {{"0.1", {74, 104}},  {"0.2", {158, 104}}, {"0.3", {242, 104}}, {"0.4", {326, 104}},
                             {"0.5", {410, 104}}, {"0.6", {494, 104}}, {"0.7", {578, 104}}, {"0.8", {662, 104}},
                             {"0.9", {745, 104}}, {"0", {2, 104}},     {"1", {829, 104}}};
    EXPECT_EQ(DrawnLabels(canvas), expected);
}

TEST_F(DrawnTicks, MTFLabelsThinOutWithTheWidth)
{
    struct Case
    {
        int width;
        Labels labels;
    };
    const Case cases[] = {
        // 839 < 40 x 21: every 0.2, at trunc(839 v - 10).
        {839, {{"0.2", {157, 104}}, {"0.4", {325, 104}}, {"0.6", {493, 104}}, {"0.8", {661, 104}},
               {"0", {2, 104}}, {"1", {828, 104}}}},
        // 419 < 20 x 21: only 0.5, at trunc(209.5 - 10).
        {419, {{"0.5", {199, 104}}, {"0", {2, 104}}, {"1", {408, 104}}}},
        // 167 < 8 x 21: the last step, 1, labels nothing between the ends.
        {167, {{"0", {2, 104}}, {"1", {156, 104}}}},
    };
    for (const Case& c : cases)
    {
        RecordingCanvas narrow;
        DrawMTFTicks(narrow, wxRect(0, 0, c.width, 100));
        EXPECT_EQ(DrawnLabels(narrow), c.labels) << "width " << c.width;
    }
}

TEST_F(DrawnTicks, ESFLabelsEveryPixelFromEightyLabelWidths)
{
    // 560 = 80 x 7: every pixel, at trunc(560 (v + 10) / 20 - 3) = 28 (v + 10) - 3.
    DrawESFTicks(canvas, wxRect(0, 0, 560, 100));
    const Labels labels = DrawnLabels(canvas);
    ASSERT_EQ(labels.size(), 21u); // -9 .. 9, then the ends
    EXPECT_EQ(labels[0], (std::pair<std::string, wxPoint>("-9", {25, 104})));
    EXPECT_EQ(labels[9], (std::pair<std::string, wxPoint>("0", {277, 104})));
    EXPECT_EQ(labels[18], (std::pair<std::string, wxPoint>("9", {529, 104})));
    EXPECT_EQ(labels[19], (std::pair<std::string, wxPoint>("-10", {2, 104})));
    EXPECT_EQ(labels[20], (std::pair<std::string, wxPoint>("10", {545, 104}))); // 560 - 1 - 2 x 7
}

TEST_F(DrawnTicks, ESFLabelsFollowTheStepThresholds)
{
    struct Case
    {
        int width;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {559, {"-8", "-6", "-4", "-2", "0", "2", "4", "6", "8", "-10", "10"}}, // below 80 tw: every 2
        {280, {"-8", "-6", "-4", "-2", "0", "2", "4", "6", "8", "-10", "10"}}, // 40 tw still every 2
        {250, {"-5", "0", "5", "-10", "10"}}, // below 40 tw every 5 (the threshold is 40 tw, not 32 tw)
        {112, {"-5", "0", "5", "-10", "10"}}, // 16 tw still every 5
        {111, {"0", "-10", "10"}},             // below 16 tw every 10: only "0" between the ends
    };
    for (const Case& c : cases)
    {
        RecordingCanvas narrow;
        DrawESFTicks(narrow, wxRect(0, 0, c.width, 100));
        EXPECT_EQ(narrow.TextStrings(), c.texts) << "width " << c.width;
    }
    // Every 2 at 559: "-8" at trunc(559 x 2 / 20 - 3) = trunc(52.9) = 52; "0" at trunc(276.5) = 276.
    RecordingCanvas two;
    DrawESFTicks(two, wxRect(0, 0, 559, 100));
    EXPECT_EQ(two.FindText("-8").points[0], wxPoint(52, 104));
    EXPECT_EQ(two.FindText("0").points[0], wxPoint(276, 104));
}

TEST_F(DrawnTicks, DistanceLabelsInPerCent)
{
    struct Case
    {
        int width;
        Labels labels;
    };
    const Case cases[] = {
        // 840 = 30 x 28: every 10 %, at trunc(840 v - 14); "10%" at 70 would meet "0%(distance)"
        // (12 x 7 = 84 wide from 2) and is left out.
        {840, {{"20%", {154, 104}}, {"30%", {238, 104}}, {"40%", {322, 104}},
               {"50%", {406, 104}}, {"60%", {490, 104}}, {"70%", {574, 104}}, {"80%", {658, 104}},
               {"90%", {741, 104}}, {"0%(distance)", {2, 104}}, {"100%", {811, 104}}}},
        // Below 30 tw every 25 %: trunc(209.75 - 14), trunc(419.5 - 14), trunc(629.25 - 14).
        {839, {{"25%", {195, 104}}, {"50%", {405, 104}}, {"75%", {615, 104}}, {"0%(distance)", {2, 104}},
               {"100%", {810, 104}}}},
        // Below 12 tw only 50 %.
        {335, {{"50%", {153, 104}}, {"0%(distance)", {2, 104}}, {"100%", {306, 104}}}},
        // Below 6 tw only the ends.
        {167, {{"0%(distance)", {2, 104}}, {"100%", {138, 104}}}},
    };
    for (const Case& c : cases)
    {
        RecordingCanvas narrow;
        DrawDistanceTicks(narrow, wxRect(0, 0, c.width, 100));
        EXPECT_EQ(DrawnLabels(narrow), c.labels) << "width " << c.width;
    }
}

TEST_F(DrawnTicks, LabelsAreDrawnWithTheTickFontAndTheGreyPenSelected)
{
    DrawMTFTicks(canvas, wxRect(0, 0, 840, 100));
    for (const DrawnItem& item : canvas.Of(DrawnItem::Text))
    {
        EXPECT_EQ(item.font, g_font_tick);
        EXPECT_EQ(item.pen, (PlotPen{{130, 130, 130}, 1, PlotPenStyle::Solid}));
    }
}

} // namespace
