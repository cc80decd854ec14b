#include "view/plots/esf_plot.h"

#include "engine/color_convert.h"
#include "plot_fixture.h"
#include "recording_canvas.h"
#include "view/plots/plot_rendering.h"

#include <gtest/gtest.h>

namespace
{

using testsupport::ScopedValue;

// The plot on (0, 0, 1000, 600) at scale 1: "0.2" is 18 high, so h1 = 600 - 10 - 18 = 572, the
// strip is 572 / 15 = 38 high and the area (0, 38, 1000, 534). x 0..400: scale 2.5, offset 0;
// y from m = 0 to M = 1: scale -534, offset 38 + 534 - 1 = 571, so v lies at round(571 - 534 v).
const wxRect kRect(0, 0, 1000, 600);

const PlotPen kRisePen{{100, 100, 100}, 1, PlotPenStyle::DotDash};
const PlotPen kFramePen{{100, 100, 100}, 1, PlotPenStyle::Solid};

using Segment = std::vector<wxPoint>;

// The value a polyline over the central 200 bins shows at the edge (bin 200), as its pixel row.
int RowAtTheEdge(const DrawnItem& polyline)
{
    return polyline.points.at(100).y;
}

class ESFPlot : public testing::Test
{
protected:
    void Draw(bool text_pass)
    {
        DrawPlotPass(*doc, CPlotBar::kESF, canvas, kRect, text_pass);
    }

    PlotSettings settings;
    ScopedValue<const icolor_convert*> red{CImageDocument::m_channel, &g_icolor_r};
    std::unique_ptr<CImageDocument> doc = PlotDocument({PlotROI(true, 0.4531)});
    RecordingCanvas canvas;
};

TEST_F(ESFPlot, RiseLinesWhereTheESFCrossesTheRiseLevels)
{
    Draw(false);
    // 0.5 + x / 8 crosses 0.1 at -3.2 and 0.9 at +3.2 pixels: world 400 (p / 10 + 1) / 2 = 136
    // and 264, pixels 340 and 660, from the 0 line (571) to the 1 line (37).
    EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kRisePen)),
              (std::vector<Segment>{{{340, 571}, {340, 37}}, {{660, 571}, {660, 37}}}));
    // The 1 line, the 0 line and the edge line from m to M.
    EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kFramePen)),
              (std::vector<Segment>{{{0, 37}, {1000, 37}}, {{0, 571}, {1000, 571}}, {{500, 571}, {500, 37}}}));
}

TEST_F(ESFPlot, RiseLinesFollowTheRiseLevel)
{
    const ScopedValue<int> rise(CImageDocument::m_rise, 20);
    Draw(false);
    // 0.2 at -2.4 and 0.8 at +2.4 pixels: world 152 and 248, pixels 380 and 620.
    EXPECT_EQ(Segments(canvas.DrawnWith(DrawnItem::Line, kRisePen)),
              (std::vector<Segment>{{{380, 571}, {380, 37}}, {{620, 571}, {620, 37}}}));
}

TEST_F(ESFPlot, ColourStripOfTheFirstROIAlongTheTop)
{
    doc = PlotDocument({PlotROI(), PlotROI()});
    Draw(false);
    const std::vector<DrawnItem> strips = canvas.Of(DrawnItem::Image);
    ASSERT_EQ(strips.size(), 1u);
    // Bins 100..299, one pixel each, onto the rectangle's width and h1 / 15 = 38 rows.
    EXPECT_EQ(strips[0].box, wxRect(0, 0, 1000, 38));
    EXPECT_EQ(strips[0].image_size, wxSize(200, 1));
    EXPECT_EQ(strips[0].image_pixels[0], (PlotColour{0x20, 0x20, 0x20}));   // bin 100, before the edge
    EXPECT_EQ(strips[0].image_pixels[99], (PlotColour{0x20, 0x20, 0x20}));  // bin 199
    EXPECT_EQ(strips[0].image_pixels[100], (PlotColour{0xe0, 0xe0, 0xe0})); // bin 200, the edge
    Draw(true);
    EXPECT_EQ(canvas.Of(DrawnItem::Image).size(), 1u); // none in the text pass
}

struct CurveSwitches
{
    bool esf;
    bool lsf;
    const char* title;
    std::vector<int> edge_rows; // of the polylines in order, at the edge
};

TEST_F(ESFPlot, TheSwitchesChooseTheCurvesAndTheTitle)
{
    // At the edge: CA 0.1 at round(571 - 53.4) = 518, ESF 0.5 at 304, LSF 0.6 at round(250.6) = 251.
    // Without mean data the current ROI is drawn grey first (CA, ESF, LSF), then in colour (the CA,
    // four ESFs, four LSFs).
    const CurveSwitches cases[] = {
        {true, false, "ESF", {518, 304, 518, 304, 304, 304, 304}},
        {false, true, "LSF", {251, 251, 251, 251, 251}},
        {true, true, "ESF, LSF", {518, 304, 251, 518, 304, 304, 304, 304, 251, 251, 251, 251}},
    };
    for (const CurveSwitches& c : cases)
    {
        const ScopedValue<bool> esf(CPlotBar::show_esf, c.esf);
        const ScopedValue<bool> lsf(CPlotBar::show_lsf, c.lsf);
        RecordingCanvas lines, texts;
        DrawPlotPass(*doc, CPlotBar::kESF, lines, kRect, false);
        DrawPlotPass(*doc, CPlotBar::kESF, texts, kRect, true);
        std::vector<int> rows;
        for (const DrawnItem& polyline : lines.Of(DrawnItem::Lines))
            rows.push_back(RowAtTheEdge(polyline));
        EXPECT_EQ(rows, c.edge_rows) << c.title;
        const DrawnItem title = texts.FindText(c.title);
        EXPECT_EQ(title.kind, DrawnItem::RotatedText) << c.title;
        EXPECT_EQ(title.points[0], wxPoint(3, 551)) << c.title; // (0 + 3, 571 - 20)
    }
}

TEST_F(ESFPlot, BothSwitchesOffDrawNothingInThePane)
{
    const ScopedValue<bool> esf(CPlotBar::show_esf, false);
    const ScopedValue<bool> lsf(CPlotBar::show_lsf, false);
    Draw(false);
    Draw(true);
    EXPECT_TRUE(canvas.items.empty());
    // Called directly, as the printed report does: everything but the curves and the title.
    DrawESFPlot(*doc, doc->GetROIArray(), nullptr, 0, canvas, kRect, false, 0, 1);
    DrawESFPlot(*doc, doc->GetROIArray(), nullptr, 0, canvas, kRect, true, 0, 1);
    EXPECT_TRUE(canvas.Of(DrawnItem::Lines).empty());
    EXPECT_EQ(canvas.Of(DrawnItem::Image).size(), 1u);
    EXPECT_EQ(canvas.Of(DrawnItem::RotatedText).size(), 1u); // the product name only
    EXPECT_EQ(canvas.FindText("ESF Horizontal (R channel)").kind, DrawnItem::Text);
}

TEST_F(ESFPlot, GreyCurvesOfTheOtherROIsInMeanDataMode)
{
    doc = PlotDocument({PlotROI(), PlotROI(), PlotROI()});
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    Draw(false);
    // ROIs 0 and 1 (the current one, 2, left out): each a dotted CA and a grey ESF.
    EXPECT_EQ(canvas.DrawnWith(DrawnItem::Lines, {{180, 180, 180}, 1, PlotPenStyle::Dot}).size(), 2u);
    EXPECT_EQ(canvas.DrawnWith(DrawnItem::Lines, {{150, 150, 150}, 1, PlotPenStyle::Solid}).size(), 2u);
    EXPECT_EQ(canvas.DrawnWith(DrawnItem::Lines, {{150, 150, 150}, 2, PlotPenStyle::Solid}).size(), 1u);
}

TEST_F(ESFPlot, LegendTexts)
{
    Draw(true);
    // At (round(0.58 x 400 x 2.5), round(571 - 0.85 x 534)) = (580, 117), lines of 15 after 15 + 3.
    // 10-90 % rise 6.4 pixels: 100 pixels a millimetre / 6.4 = 15.625, 400 / 6.4 = 62.5 per height.
    // CA 0.25: 0.0625 % of the 400 rows, 0.25 / 0.4531 = 0.55 per relative distance.
    // LSF variance of R 1: sigma 1 pixel, 0.01 mm.
    const std::vector<std::pair<std::string, wxPoint>> expected = {
        {"ESF Horizontal (R channel)", {580, 117}},
        {"10-90% rise:6.40 pix (15.6 pmm, 62.5 PH)", {580, 135}},
        {"RGB(pix) = 6.400 6.400 6.400", {586, 150}},
        {"CA=0.25pix (0.06%PH, 0.55%fc)", {580, 165}},
        {"LSF variance:1.00 (sigma=1.00 pix, 0.010 mm)", {580, 180}},
        {"RGB(pix) = 1.000 4.000 9.000", {586, 195}},
    };
    std::vector<std::pair<std::string, wxPoint>> drawn;
    for (const DrawnItem& item : canvas.Of(DrawnItem::Text))
        if (item.points[0].x >= 580 && !(item.font == g_font_tick))
            drawn.emplace_back(item.text, item.points[0]);
    EXPECT_EQ(drawn, expected);
    // The information block top left, at (round(0.01 x 400 x 2.5), round(571 - 0.97 x 534)).
    EXPECT_EQ(canvas.FindText("chart.png [1 ROI]").points[0], wxPoint(10, 53));
}

TEST_F(ESFPlot, LegendAddsTheUserRiseUnlessItIsTen)
{
    const ScopedValue<int> rise(CImageDocument::m_rise, 20);
    const int bottom = DrawESFLegend(*doc, doc->GetROIArray()[0], canvas, wxPoint(0, 0));
    // 20-80 % rise 4.8 pixels: 100 / 4.8 = 20.8 per millimetre, 400 / 4.8 = 83.3 per height.
    const std::vector<std::string> expected = {
        "ESF Horizontal (R channel)",
        "10-90% rise:6.40 pix (15.6 pmm, 62.5 PH)",
        "RGB(pix) = 6.400 6.400 6.400",
        "20-80% rise:4.80 pix (20.8 pmm, 83.3 PH)",
        "RGB(pix) = 4.800 4.800 4.800",
        "CA=0.25pix (0.06%PH, 0.55%fc)",
        "LSF variance:1.00 (sigma=1.00 pix, 0.010 mm)",
        "RGB(pix) = 1.000 4.000 9.000",
    };
    EXPECT_EQ(canvas.TextStrings(), expected);
    EXPECT_EQ(bottom, 15 + 3 + 7 * 15);
}

// A sharpened edge's negative lobes make the red variance negative: it has no square root, so
// the sigma has no value. The rise from 50 to 50 per cent is 0 pixels: no rises per length.
TEST_F(ESFPlot, LegendFiguresWithoutAValue)
{
    const ScopedValue<int> rise(CImageDocument::m_rise, 50);
    std::unique_ptr<CChromaticData> curves = PlotCurves();
    curves->m_lsf_moment = {-2.49, 4, 9};
    ROIData roi = PlotROI();
    roi.SetMeasurement(roi.m_rect, std::move(curves), std::make_unique<EdgeGlobalData>(*roi.mp_edge),
                       EdgeNoiseData{}, nullptr);
    DrawESFLegend(*doc, roi, canvas, wxPoint(0, 0));
    const std::vector<std::string> expected = {
        "ESF Horizontal (R channel)",
        "10-90% rise:6.40 pix (15.6 pmm, 62.5 PH)",
        "RGB(pix) = 6.400 6.400 6.400",
        "50-50% rise:0.00 pix (N/A, N/A)",
        "RGB(pix) = 0.000 0.000 0.000",
        "CA=0.25pix (0.06%PH, 0.55%fc)",
        "LSF variance:-2.49 (sigma=n/a)",
        "RGB(pix) = -2.490 4.000 9.000",
    };
    EXPECT_EQ(canvas.TextStrings(), expected);
}

TEST_F(ESFPlot, UndershootExtendsThePlotBelowTheZeroLine)
{
    // From m = -0.25 to M = 1: y scale -534 / 1.25 = -427.2, offset (571 x 1 + 38 x 0.25) / 1.25
    // = 464.4; 0 at 464, 1 at 37. The grid, both ways, starts at 0 (the grid's y_min), so the band
    // below the 0 line has none; the edge line reaches m at the bottom row (571).
    RecordingCanvas lines;
    DrawESFAxes(lines, wxRect(0, 38, 1000, 534), doc->GetROIArray()[0], 1.0, -0.25, true, false, false);
    const std::vector<DrawnItem> grid = lines.DrawnWith(DrawnItem::Line, {{230, 230, 230}, 1, PlotPenStyle::Solid});
    // y 0 .. 0.9999999999999999 (0.1 added ten times) below M = 1, x 0 .. 400 by 20.
    ASSERT_EQ(grid.size(), 11u + 21u);
    EXPECT_EQ(grid[0].points[0].y, 464);
    EXPECT_EQ(grid[11].points, (std::vector<wxPoint>{{0, 464}, {0, 37}}));
    EXPECT_EQ(lines.DrawnWith(DrawnItem::Line, kFramePen)[2].points, (std::vector<wxPoint>{{500, 571}, {500, 37}}));
}

TEST_F(ESFPlot, NothingWithoutROIs)
{
    doc = PlotDocument({});
    Draw(false);
    Draw(true);
    EXPECT_TRUE(canvas.items.empty());
}

} // namespace
