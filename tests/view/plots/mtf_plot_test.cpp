#include "view/plots/mtf_plot.h"

#include "engine/color_convert.h"
#include "plot_fixture.h"
#include "recording_canvas.h"
#include "view/plots/plot_rendering.h"

#include <gtest/gtest.h>

namespace
{

using testsupport::ScopedValue;

// The plot on (0, 0, 1000, 600) at scale 1: "0.2" is 18 high in the tick font, so the area is
// (0, 0, 1000, 572). x 0..400 bins: scale 2.5, offset 0; y 0..1 (every peak is 1): scale -572,
// offset 571, so MTF v lies at round(571 - 572 v).
const wxRect kRect(0, 0, 1000, 600);

const PlotPen kFramePen{{100, 100, 100}, 1, PlotPenStyle::Solid};
const PlotPen kDotPen{{100, 100, 100}, 1, PlotPenStyle::Dot};
const PlotPen kDotDashPen{{100, 100, 100}, 1, PlotPenStyle::DotDash};

using Segment = std::vector<wxPoint>;

class MTFPlot : public testing::Test
{
protected:
    void Draw(bool text_pass)
    {
        DrawPlotPass(*doc, CPlotBar::kMTF, canvas, kRect, text_pass);
    }

    PlotSettings settings;
    ScopedValue<const icolor_convert*> red{CImageDocument::m_channel, &g_icolor_r};
    std::unique_ptr<CImageDocument> doc = PlotDocument({PlotROI(true, 0.4531)});
    RecordingCanvas canvas;
};

TEST_F(MTFPlot, ReferenceLinesAndCrossHairs)
{
    Draw(false);
    // MTF 1 and Nyquist (bin 200).
    EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kFramePen)),
              (std::vector<Segment>{{{0, -1}, {1000, -1}}, {{500, 571}, {500, -1}}}));
    // R falls below the level 0.3 at bin 281 and interpolates back to 280: 0.7 c/p, x 700;
    // the level line at round(571 - 171.6) = 399.
    EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kDotPen)),
              (std::vector<Segment>{{{700, 571}, {700, -1}}, {{0, 399}, {1000, 399}}}));
    // 0.1 c/p reads bin trunc(399 x 0.1) = 39, R 0.9025 at round(54.77) = 55; x at 40 bins, pixel 100.
    EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kDotDashPen)),
              (std::vector<Segment>{{{100, 571}, {100, -1}}, {{0, 55}, {1000, 55}}}));
}

TEST_F(MTFPlot, FrequencyCrossHairAtTheEndsOfTheRange)
{
    {
        // 1 c/p: the right edge, reading the last bin, R 0.0025 at round(569.57) = 570.
        const ScopedValue<double> cpp(CImageDocument::m_cpp, 1.0);
        Draw(false);
        EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kDotDashPen)),
                  (std::vector<Segment>{{{1000, 571}, {1000, -1}}, {{0, 570}, {1000, 570}}}));
    }
    {
        // A negative frequency reads bin 0 (R 1, at -1); its line lies left of the area.
        const ScopedValue<double> cpp(CImageDocument::m_cpp, -0.5);
        RecordingCanvas left;
        DrawPlotPass(*doc, CPlotBar::kMTF, left, kRect, false);
        EXPECT_EQ(Segments(left.DrawnWith(DrawnItem::Line, kDotDashPen)),
                  (std::vector<Segment>{{{-500, 571}, {-500, -1}}, {{0, -1}, {1000, -1}}}));
    }
}

TEST_F(MTFPlot, GridEveryTwentiethOfACycleAndEveryTenth)
{
    Draw(false);
    const std::vector<DrawnItem> grid = canvas.DrawnWith(DrawnItem::Line, {{230, 230, 230}, 1, PlotPenStyle::Solid});
    EXPECT_EQ(grid.size(), 11u + 21u); // y 0 .. 0.9999999999999999 by 0.1; x 0 .. 400 by 20
}

TEST_F(MTFPlot, CurrentROIGreyFirstThenInItsColours)
{
    Draw(false);
    const std::vector<DrawnItem> polylines = canvas.Of(DrawnItem::Lines);
    ASSERT_EQ(polylines.size(), 5u);
    EXPECT_EQ(polylines[0].pen, (PlotPen{{200, 200, 200}, 1, PlotPenStyle::Solid}));
    EXPECT_EQ(polylines[4].pen, (PlotPen{{255, 49, 57}, 2, PlotPenStyle::Solid}));
    // Both the red curve: bin 100, R 0.75, at (round(250.63), round(142)).
    EXPECT_EQ(polylines[0].points[100], wxPoint(251, 142));
    EXPECT_EQ(polylines[4].points[100], wxPoint(251, 142));
}

TEST_F(MTFPlot, MeanDataLeavesTheCurrentROIOutOfTheGreyCurves)
{
    doc = PlotDocument({PlotROI(), PlotROI(true, 0.3, 0.5), PlotROI()});
    doc->SetCurrentROI(1);
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    Draw(false);
    const std::vector<DrawnItem> grey = canvas.DrawnWith(DrawnItem::Lines, {{200, 200, 200}, 1, PlotPenStyle::Solid});
    ASSERT_EQ(grey.size(), 2u); // ROIs 0 and 2; ROI 1 (MTF halved) is left out
    EXPECT_EQ(grey[0].points[100], wxPoint(251, 142));
    EXPECT_EQ(grey[1].points[100], wxPoint(251, 142));
}

TEST_F(MTFPlot, InformationBlockAndLegendTexts)
{
    Draw(true);
    // The block at (round(0.51 x 400 x 2.5), round(571 - 0.97 x 572)) = (510, 16), 7 lines of 15
    // and 9 below; the legend from y 130: title, 15 + 3, then lines of 15.
    const std::vector<std::pair<std::string, wxPoint>> expected = {
        {"chart.png [1 ROI]", {510, 16}},
        {"ROI 64x64(lt) H", {510, 34}},
        {"pos 131x200, 45.3% fc", {516, 52}},
        {"5.00 deg, u/o(0/0)%, cut 0%, SD 0.05 pix", {516, 67}},
        {"gamma = 1", {510, 82}},
        {"code", {516, 100}},
        {"MTF Horizontal (R channel)", {510, 130}},
        // MTF50 of R at 0.5 c/p: 0.5 x 400 x 2 LPH, 0.5 / 0.01 c/mm; G 0.25, B 0.125.
        {"MTF50: 0.500 c/p (400.0 LPH, 50.0 c/mm)", {510, 148}},
        {"RGB(c/p) = 0.500 0.250 0.125", {516, 163}},
        // MTF30: R 0.7, G 0.35, B 0.175 c/p.
        {"MTF30:0.700 c/p (560.0 LPH, 70.0 c/mm)", {510, 178}},
        {"RGB(c/p) = 0.700 0.350 0.175", {516, 193}},
        // The peaks are at bin 0, so MTF50P equals MTF50.
        {"MTF50P: 0.500 c/p (400.0 LPH, 50.0 c/mm)", {510, 208}},
        {"RGB(c/p) = 0.500 0.250 0.125", {516, 223}},
    };
    std::vector<std::pair<std::string, wxPoint>> drawn;
    for (const DrawnItem& item : canvas.Of(DrawnItem::Text))
        if (!(item.font == g_font_tick))
            drawn.emplace_back(item.text, item.points[0]);
    EXPECT_EQ(drawn, expected);
}

TEST_F(MTFPlot, LegendHasFiveLinesWhenTheLevelIsTheDefault)
{
    const ScopedValue<int> level(CImageDocument::m_level, 50);
    const int bottom = DrawMTFLegend(*doc, doc->GetROIArray()[0], canvas, wxPoint(0, 0));
    const std::vector<std::string> expected = {"MTF Horizontal (R channel)", "MTF50: 0.500 c/p (400.0 LPH, 50.0 c/mm)",
                                               "RGB(c/p) = 0.500 0.250 0.125",
                                               "MTF50P: 0.500 c/p (400.0 LPH, 50.0 c/mm)",
                                               "RGB(c/p) = 0.500 0.250 0.125"};
    EXPECT_EQ(canvas.TextStrings(), expected);
    EXPECT_EQ(bottom, 15 + 3 + 4 * 15);
    RecordingCanvas seven;
    const ScopedValue<int> other_level(CImageDocument::m_level, 30);
    EXPECT_EQ(DrawMTFLegend(*doc, doc->GetROIArray()[0], seven, wxPoint(0, 0)), 15 + 3 + 6 * 15);
    EXPECT_EQ(seven.TextStrings().size(), 7u);
}

// The level slider at 0: no MTF falls below it. Red's last bins, 2/400 and 1/400, carried on
// reach 0 at bin 400, 1 c/p; green and blue end in bins of 0, through which the line meets 0
// nowhere (0 / 0): no frequency.
TEST_F(MTFPlot, ALevelNoMTFFallsToHasNoFrequencyWhereTheCurveEndsFlat)
{
    const ScopedValue<int> level(CImageDocument::m_level, 0);
    const ScopedValue<const icolor_convert*> green(CImageDocument::m_channel, &g_icolor_g);
    DrawMTFLegend(*doc, doc->GetROIArray()[0], canvas, wxPoint(0, 0));
    const std::vector<std::string> texts = canvas.TextStrings();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[3], "MTF0:N/A (N/A, N/A)");
    EXPECT_EQ(texts[4], "RGB(c/p) = 1.000 N/A N/A");
}

TEST_F(MTFPlot, MeanDataLegendReadsVertical)
{
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    Draw(true);
    // The mean's edge record is all zero: not a vertical edge.
    EXPECT_EQ(canvas.FindText("MTF Vertical (R channel)").kind, DrawnItem::Text);
    EXPECT_EQ(canvas.FindText("(mean data)").kind, DrawnItem::Text);
}

TEST_F(MTFPlot, LabelsTitlesNameAndFrame)
{
    Draw(true);
    // Nyquist: h0 = 12 in the 8-point bold font, at (500 - 3 - 12, 571 - 15).
    const DrawnItem nyquist = canvas.FindText("Nyquist");
    EXPECT_EQ(nyquist.kind, DrawnItem::RotatedText);
    EXPECT_EQ(nyquist.points[0], wxPoint(485, 556));
    EXPECT_EQ(nyquist.font, g_font_nyquist);
    const DrawnItem title = canvas.FindText("MTF (SFR)");
    EXPECT_EQ(title.kind, DrawnItem::RotatedText);
    EXPECT_EQ(title.points[0], wxPoint(3, 561));
    EXPECT_EQ(title.font, g_font_axis);
    EXPECT_EQ(canvas.FindText("Veltrane").points[0], wxPoint(984, 50));
    // Labels every 0.1 (1000 >= 40 x 21) under the area, at 572 - 1 + 5.
    EXPECT_EQ(canvas.FindText("0.5").points[0], wxPoint(490, 576)); // trunc(500 - 10)
    EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kFramePen)),
              (std::vector<Segment>{{{0, 0}, {999, 0}}, {{999, 0}, {999, 571}}, {{999, 571}, {0, 571}},
                                    {{0, 571}, {0, 0}}}));
}

TEST_F(MTFPlot, ABlockWithoutRoomKeepsItsPlaceInASmallerFont)
{
    // An area 700 wide: the block starts at round(0.51 x 400 x 1.75) = 357; the name's column
    // at 700 - 1 - 3 - 12 = 684. A title line of 63 characters in the 10-point caption font (6
    // pixels each, 378) would reach 735, over the name and past the edge: the block stays at 357
    // in the "Small" fonts (the caption 8 points, 5 pixels a character: 315, to 672). The legend
    // below it has room in the chosen size.
    const std::string name = "charts/a-chart-whose-name-is-long-enough-to-move-it.png [1 ROI]";
    doc->m_file_name = "charts/a-chart-whose-name-is-long-enough-to-move-it.png";
    DrawPlotPass(*doc, CPlotBar::kMTF, canvas, wxRect(0, 0, 700, 600), true);
    EXPECT_EQ(canvas.FindText(name).points[0].x, 357);
    EXPECT_EQ(canvas.FindText(name).font.point_size, 8);
    EXPECT_EQ(canvas.FindText("MTF Horizontal (R channel)").points[0].x, 357);
    EXPECT_EQ(canvas.FindText("MTF Horizontal (R channel)").font.point_size, 10);

    RecordingCanvas fitting;
    doc->m_file_name = "chart.png";
    DrawPlotPass(*doc, CPlotBar::kMTF, fitting, wxRect(0, 0, 700, 600), true);
    EXPECT_EQ(fitting.FindText("chart.png [1 ROI]").points[0].x, 357);
    EXPECT_EQ(fitting.FindText("chart.png [1 ROI]").font.point_size, 10);
}

TEST_F(MTFPlot, NothingWithoutROIs)
{
    doc = PlotDocument({});
    Draw(false);
    Draw(true);
    EXPECT_TRUE(canvas.items.empty());
    // Called directly with an empty list, as the printed report may.
    DrawMTFPlot(*doc, {}, nullptr, 0, canvas, kRect, false, 1.0);
    EXPECT_TRUE(canvas.items.empty());
}

TEST_F(MTFPlot, AnEmptyRangeDrawsNothing)
{
    DrawMTFPlot(*doc, doc->GetROIArray(), nullptr, 0, canvas, kRect, false, 0.0);
    DrawMTFPlot(*doc, doc->GetROIArray(), nullptr, 0, canvas, kRect, true, 0.0);
    for (const DrawnItem& item : canvas.items)
        EXPECT_NE(item.kind, DrawnItem::Lines);
    EXPECT_TRUE(canvas.TextStrings().empty());
}

TEST_F(MTFPlot, AnIndexPastTheListShowsTheLastROI)
{
    doc = PlotDocument({PlotROI(), PlotROI(true, 0.3, 0.5)});
    DrawMTFPlot(*doc, doc->GetROIArray(), nullptr, 7, canvas, kRect, false, 1.0);
    const std::vector<DrawnItem> polylines = canvas.Of(DrawnItem::Lines);
    ASSERT_EQ(polylines.size(), 6u);
    // The coloured red curve is the second ROI's: R 0.375 at bin 100, round(571 - 214.5) = 357.
    EXPECT_EQ(polylines[5].points[100], wxPoint(251, 357));
}

} // namespace
