#include "view/plots/curve_painters.h"

#include "engine/color_convert.h"
#include "plot_fixture.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using testsupport::ScopedValue;

// Every painter below draws on (0, 0, 1000, 572) with y from 0 to 1: y scale -572, offset 571.
const wxRect kArea(0, 0, 1000, 572);

class CurvePainters : public testing::Test
{
protected:
    PlotSettings settings;
    RecordingCanvas canvas;
    std::unique_ptr<CChromaticData> curves = PlotCurves();
};

TEST_F(CurvePainters, MTFCurveVerticesOverAllBins)
{
    const PlotPen pen{{1, 2, 3}, 1, PlotPenStyle::Solid};
    DrawMTFCurve(*curves, pen, &g_icolor_r, 0, 1, canvas, kArea);
    ASSERT_EQ(canvas.items.size(), 1u);
    const DrawnItem& polyline = canvas.items[0];
    EXPECT_EQ(polyline.kind, DrawnItem::Lines);
    EXPECT_EQ(polyline.pen, pen);
    ASSERT_EQ(polyline.points.size(), 400u);
    // x 0..399 over 1000 pixels: bin i at round(1000 i / 399); R = 1 - i / 400 at
    // round(571 - 572 (1 - i / 400)).
    EXPECT_EQ(polyline.points[0], wxPoint(0, -1));
    EXPECT_EQ(polyline.points[100], wxPoint(251, 142));  // 250.63, 142
    EXPECT_EQ(polyline.points[399], wxPoint(1000, 570)); // 1000, 569.57
}

TEST_F(CurvePainters, ESFAndLSFCurvesOverTheCentralHalf)
{
    const PlotPen pen{{1, 2, 3}, 1, PlotPenStyle::Solid};
    DrawESFCurve(*curves, pen, &g_icolor_g, 0, 1, canvas, kArea);
    DrawLSFCurve(*curves, pen, &g_icolor_g, 0, 1, canvas, kArea);
    ASSERT_EQ(canvas.items.size(), 2u);
    // Bins 100..299 (-10 to +10 pixels): x scale 1000 / 199, offset (0 x 299 - 999 x 100) / 199
    // = -502.01, so bin 100 lands on round(0.50) = 1, bin 200 on round(503.02) = 503 and bin 299
    // on round(1000.50) = 1001.
    const std::vector<wxPoint>& esf = canvas.items[0].points;
    ASSERT_EQ(esf.size(), 200u);
    EXPECT_EQ(esf[0], wxPoint(1, 571));     // ESF 0 ten pixels before the edge
    EXPECT_EQ(esf[100], wxPoint(503, 285)); // 0.5 at the edge: 571 - 286
    EXPECT_EQ(esf[199].x, 1001);
    const std::vector<wxPoint>& lsf = canvas.items[1].points;
    ASSERT_EQ(lsf.size(), 200u);
    EXPECT_EQ(lsf[100], wxPoint(503, 228)); // 0.6 at the edge: round(571 - 343.2)
}

TEST_F(CurvePainters, CACurveReadsThePlainValues)
{
    DrawCACurve(*curves, {{1, 2, 3}, 1, PlotPenStyle::Solid}, 0, 1, canvas, kArea);
    ASSERT_EQ(canvas.items.size(), 1u);
    // 0.1 within 2 pixels of the edge: round(571 - 57.2) = 514; 0 elsewhere: 571.
    EXPECT_EQ(canvas.items[0].points[100].y, 514);
    EXPECT_EQ(canvas.items[0].points[0].y, 571);
}

TEST_F(CurvePainters, ValuesThatAreNotFiniteAreClampedBeforeTheyBecomePixels)
{
    curves->m_mtf[10].r = std::numeric_limits<double>::infinity();
    curves->m_mtf[20].r = -std::numeric_limits<double>::infinity();
    curves->m_mtf[30].r = std::numeric_limits<double>::quiet_NaN();
    DrawMTFCurve(*curves, {{1, 2, 3}, 1, PlotPenStyle::Solid}, &g_icolor_r, 0, 1, canvas, kArea);
    const std::vector<wxPoint>& vertices = canvas.items.at(0).points;
    // y grows downwards: an infinite MTF lies a million pixels above, minus infinity below,
    // NaN above as well.
    EXPECT_EQ(vertices[10].y, -(1 << 20));
    EXPECT_EQ(vertices[20].y, 1 << 20);
    EXPECT_EQ(vertices[30].y, -(1 << 20));
    EXPECT_EQ(vertices[31], wxPoint(78, 43)); // its neighbour as ever: round(77.69), round(43.33)
}

TEST_F(CurvePainters, ARecordWithoutCurvesDrawsNothing)
{
    ROIData empty;
    DrawMTFCurve(empty, {}, &g_icolor_r, 1, canvas, kArea);
    DrawESFCurves(empty, 0, 1, canvas, kArea);
    EXPECT_TRUE(canvas.items.empty());
}

struct ChannelOrder
{
    const icolor_convert* selected;
    int scale;
    std::vector<PlotPen> pens;
};

TEST_F(CurvePainters, FourChannelsThinFirstTheSelectedOneThickOnTop)
{
    const PlotColour r{255, 49, 57}, g{67, 200, 74}, b{35, 63, 255}, y{49, 49, 51};
    const ChannelOrder cases[] = {
        // Luminance selected at scale 1: R, G, B dotted and 1 wide, then Y solid and 2 wide.
        {&g_icolor_y,
         1,
         {{r, 1, PlotPenStyle::Dot},
          {g, 1, PlotPenStyle::Dot},
          {b, 1, PlotPenStyle::Dot},
          {y, 2, PlotPenStyle::Solid}}},
        // Green selected at scale 2: Y, R, B long-dashed and 2 wide, then G solid and 4 wide.
        {&g_icolor_g,
         2,
         {{y, 2, PlotPenStyle::LongDash},
          {r, 2, PlotPenStyle::LongDash},
          {b, 2, PlotPenStyle::LongDash},
          {g, 4, PlotPenStyle::Solid}}},
    };
    for (const ChannelOrder& c : cases)
    {
        const ScopedValue<const icolor_convert*> channel(CImageDocument::m_channel, c.selected);
        SetupPlotFonts(c.scale);
        for (int painter = 0; painter < 3; ++painter)
        {
            RecordingCanvas four;
            if (painter == 0)
                DrawMTFCurves(*curves, 0, 1, four, kArea);
            else if (painter == 1)
                DrawESFCurves(*curves, 0, 1, four, kArea);
            else
                DrawLSFCurves(*curves, 0, 1, four, kArea);
            ASSERT_EQ(four.items.size(), 4u);
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(four.items[i].pen, c.pens[i]) << "painter " << painter << ", curve " << i;
        }
    }
}

TEST_F(CurvePainters, EachCurveUsesItsOwnChannel)
{
    DrawMTFCurves(*curves, 0, 1, canvas, kArea);
    // Bin 100: R 0.75, G 0.5, B 0 at round(571 - 572 v): 142, 285, 571.
    ASSERT_EQ(canvas.items.size(), 4u);
    EXPECT_EQ(canvas.items[0].points[100].y, 142);
    EXPECT_EQ(canvas.items[1].points[100].y, 285);
    EXPECT_EQ(canvas.items[2].points[100].y, 571);
}

} // namespace
