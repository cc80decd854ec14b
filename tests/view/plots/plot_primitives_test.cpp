/*
 * Tests the plot drawing helpers by drawing into a RecordingCanvas, which keeps each call's kind,
 * points, text, font and pen for inspection. The PlotSettings fixture pins fonts and document
 * settings, so text heights, offsets and strings are fixed. The cases cover grid lines and their
 * edge cases, the frame, the rotated name, the ROI information block in its normal,
 * horizontal-edge, mean-data and double-scale forms, and the channel names.
 */
#include "view/plots/plot_primitives.h"

#include "plot_fixture.h"
#include "recording_canvas.h"
#include "view/plots/plot_palette.h"

#include <gtest/gtest.h>

namespace
{

using testsupport::ScopedValue;

// DrawnWith filters by pen, so this colour is how grid lines are picked out from other lines.
const PlotPen kGridPen{{230, 230, 230}, 1, PlotPenStyle::Solid};

class PlotPrimitives : public testing::Test
{
protected:
    PlotSettings settings;
    RecordingCanvas canvas;
};

TEST_F(PlotPrimitives, GridLinesEveryStepAcrossTheRange)
{
    // Area (0, 0, 1000, 572), x 0..400, y 0..1: x scale 2.5, offset 0; y scale -572, offset 571.
    const PlotTransform t(wxRect(0, 0, 1000, 572), 0, 400, 0, 1);
    // The arguments after the transform are the x step, the y step, the x end, then the y range.
    // The other cases bear this out: step 0 removes one direction, and y 1..1 removes the
    // horizontals.
    DrawPlotGrid(canvas, t, 20, 0.1, 400, 0, 1);
    const std::vector<DrawnItem> lines = canvas.DrawnWith(DrawnItem::Line, kGridPen);
    // The grid draws nothing but lines in this pen.
    ASSERT_EQ(lines.size(), canvas.items.size());
    // Horizontal: y = 0, 0.1, ... while below 1; 0.1 added ten times is 0.9999999999999999, still
    // below 1, so there are 11, the last one at round(-0.99999...) = -1.
    // Vertical: x = 0, 20, ... while not beyond 401: 21 lines, at 50 pixel steps.
    ASSERT_EQ(lines.size(), 11u + 21u);
    // Indices 0..10 are horizontal and 11..31 vertical, so all horizontals are drawn before any
    // vertical.
    EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{{0, 571}, {1000, 571}}));
    EXPECT_EQ(lines[10].points, (std::vector<wxPoint>{{0, -1}, {1000, -1}}));
    EXPECT_EQ(lines[11].points, (std::vector<wxPoint>{{0, 571}, {0, -1}}));
    // x = 400 maps to 400 × 2.5 = 1000, one pixel past the last column of the area (999).
    EXPECT_EQ(lines[31].points, (std::vector<wxPoint>{{1000, 571}, {1000, -1}}));
}

TEST_F(PlotPrimitives, GridWithAnEmptyVerticalRangeHasOnlyVerticalLinesFromWorldZero)
{
    // x 100..200 over 101 pixels: x 0 maps to round(-100) = -100 (scale 1.01, offset -100).
    const PlotTransform t(wxRect(0, 0, 101, 100), 100, 200, 0, 1);
    // With y running from 1 to 1 no horizontal line is drawn, and the verticals start at world x
    // 0, not at 100, so the first falls at pixel -100, outside the area.
    DrawPlotGrid(canvas, t, 50, 0.1, 200, 1, 1);
    const std::vector<DrawnItem> lines = canvas.Of(DrawnItem::Line);
    ASSERT_EQ(lines.size(), 5u); // x = 0, 50, 100, 150, 200
    EXPECT_EQ(lines[0].points[0].x, -100);
    for (const DrawnItem& line : lines)
        EXPECT_EQ(line.points[0].x, line.points[1].x);
}

TEST_F(PlotPrimitives, GridWithoutAUsableStepDrawsThatDirectionNot)
{
    const PlotTransform t(wxRect(0, 0, 100, 100), 0, 10, 0, 1);
    // A zero x step gives no verticals. The 0.1 y step still yields 11 horizontals, as in the
    // first case.
    DrawPlotGrid(canvas, t, 0, 0.1, 10, 0, 1);
    EXPECT_EQ(canvas.Of(DrawnItem::Line).size(), 11u); // only the horizontal lines
}

TEST_F(PlotPrimitives, FrameAlongTheFourSides)
{
    // The right and bottom sides sit at 10 + 100 - 1 = 109 and 20 + 50 - 1 = 69. The sides are
    // drawn clockwise from the top-left corner in a grey pen.
    DrawPlotFrame(canvas, wxRect(10, 20, 100, 50));
    const std::vector<DrawnItem> lines = canvas.DrawnWith(DrawnItem::Line, {{100, 100, 100}, 1, PlotPenStyle::Solid});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{{10, 20}, {109, 20}}));
    EXPECT_EQ(lines[1].points, (std::vector<wxPoint>{{109, 20}, {109, 69}}));
    EXPECT_EQ(lines[2].points, (std::vector<wxPoint>{{109, 69}, {10, 69}}));
    EXPECT_EQ(lines[3].points, (std::vector<wxPoint>{{10, 69}, {10, 20}}));
}

TEST_F(PlotPrimitives, ProductNameInsideTheRightEdge)
{
    // " Veltrane " in the 8-point detail font: 10 x 5 = 50 wide, 12 high; the turned name at
    // (0 + 1000 - 1 - 3 - 12, 0 + 50).
    DrawProductName(canvas, wxRect(0, 0, 1000, 572));
    ASSERT_EQ(canvas.items.size(), 1u);
    EXPECT_EQ(canvas.items[0].kind, DrawnItem::RotatedText);
    EXPECT_EQ(canvas.items[0].text, "Veltrane");
    EXPECT_EQ(canvas.items[0].points[0], wxPoint(984, 50));
    EXPECT_EQ(canvas.items[0].font, g_font_detail);
}

struct ExpectedText
{
    std::string text;
    wxPoint at;
    PlotFont font;
};

// Texts are matched by index, and each one must carry a text style.
void ExpectTexts(const RecordingCanvas& canvas, const std::vector<ExpectedText>& expected)
{
    const std::vector<DrawnItem> texts = canvas.Of(DrawnItem::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i].text, expected[i].text) << "line " << i;
        EXPECT_EQ(texts[i].points[0], expected[i].at) << "line " << i;
        EXPECT_EQ(texts[i].font, expected[i].font) << "line " << i;
        EXPECT_TRUE(texts[i].text_style) << "line " << i;
    }
}

TEST_F(PlotPrimitives, InformationBlockOfAROI)
{
    const auto doc = PlotDocument({PlotROI(true, 0.4531)});
    // h = 15 (the 10-point caption font); lines at 10, 10 + h + 3, 10 + 2h + 6, 10 + 3h + 6,
    // 10 + 4h + 6 and 10 + 5h + 9, the detail lines indented by 6.
    const int bottom = DrawInfoBlock(*doc, doc->GetROIArray()[0], canvas, wxPoint(500, 10));
    // A vertical edge is labelled H. The relative distance 0.4531 shows as 45.3%, and the position
    // agrees with the edge start (131.7, 200.2) with the fractions dropped.
    ExpectTexts(canvas, {
                            {"chart.png [1 ROI]", {500, 10}, g_font_caption},
                            {"ROI 64x64(lt) H", {500, 28}, g_font_caption},
                            {"pos 131x200, 45.3% fc", {506, 46}, g_font_detail},
                            {"5.00 deg, u/o(0/0)%, cut 0%, SD 0.05 pix", {506, 61}, g_font_detail},
                            {"gamma = 1", {500, 76}, g_font_caption},
                            {"code", {506, 94}, g_font_detail},
                        });
    EXPECT_EQ(bottom, 10 + 7 * 15 + 9);
}

TEST_F(PlotPrimitives, InformationBlockOfAHorizontalEdge)
{
    const auto doc = PlotDocument({PlotROI(false, 0.1)});
    DrawInfoBlock(*doc, doc->GetROIArray()[0], canvas, wxPoint(0, 0));
    // With vertical_edge false the label becomes V, and 0.1 shows as 10.0%.
    EXPECT_EQ(canvas.Of(DrawnItem::Text)[1].text, "ROI 64x64(lt) V");
    EXPECT_EQ(canvas.Of(DrawnItem::Text)[2].text, "pos 131x200, 10.0% fc");
}

TEST_F(PlotPrimitives, InformationBlockInMeanDataMode)
{
    const auto doc = PlotDocument({PlotROI(), PlotROI()});
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    // In mean mode the ROI lines become "(mean data)" and two empty strings. The count stays at
    // six, and the header counts both ROIs.
    DrawInfoBlock(*doc, doc->GetCurrentROI(), canvas, wxPoint(0, 0));
    const std::vector<std::string> texts = canvas.TextStrings();
    const std::vector<std::string> expected = {"chart.png [2 ROI]", "(mean data)", "", "", "gamma = 1", "code"};
    EXPECT_EQ(texts, expected);
}

TEST_F(PlotPrimitives, InformationBlockOffsetsDoubleAtScaleTwo)
{
    const auto doc = PlotDocument({PlotROI()});
    // Scale 2 doubles the caption height to 30 and every offset. The fixture restores draw_scale
    // afterwards.
    SetupPlotFonts(2);
    // h = 30 (the caption font at 20 points); offsets 6, 12 and 18.
    const int bottom = DrawInfoBlock(*doc, doc->GetROIArray()[0], canvas, wxPoint(0, 0));
    const std::vector<DrawnItem> texts = canvas.Of(DrawnItem::Text);
    ASSERT_EQ(texts.size(), 6u);
    // 36 is 30 + 6, 72 is 2 × 30 + 12, 168 is 5 × 30 + 18, and the bottom is 7 × 30 + 18 = 228.
    EXPECT_EQ(texts[1].points[0], wxPoint(0, 36));
    EXPECT_EQ(texts[2].points[0], wxPoint(12, 72));
    EXPECT_EQ(texts[5].points[0], wxPoint(12, 168));
    EXPECT_EQ(bottom, 7 * 30 + 18);
}

TEST(ChannelName, NamesTheFourChannels)
{
    // Indices 0 to 3 name R, G, B and then Y.
    EXPECT_STREQ(ChannelName(0), "(R channel)");
    EXPECT_STREQ(ChannelName(1), "(G channel)");
    EXPECT_STREQ(ChannelName(2), "(B channel)");
    EXPECT_STREQ(ChannelName(3), "(Y channel)");
}

} // namespace
