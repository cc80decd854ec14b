#include "view/plots/distance_plot.h"

#include "engine/color_convert.h"
#include "plot_fixture.h"
#include "recording_canvas.h"
#include "view/plots/plot_rendering.h"

#include <gtest/gtest.h>

namespace
{

using testsupport::ScopedValue;

// The plot on (0, 0, 1000, 600) at scale 1: "Vertical" is 12 high in the detail font and "0.2"
// 18 in the tick font, so the area is (0, 60, 1000, 600 - 18 - 10 - 60 = 512). Axes: x 0..400,
// scale 2.5; y 0..1, scale -512, offset 571. Points and curves: x 0..399, scale 1000 / 399.
//
// The ROIs' MTF is read at 10 c/mm = 0.1 c/p (6 mm over 600 pixels), bin trunc(399 x 0.1) = 39,
// R 0.9025 x scale; and at 30 c/mm, bin trunc(119.7) = 119, R 0.7025 x scale.
const wxRect kRect(0, 0, 1000, 600);

const PlotPen kAll10{{49, 49, 51}, 3, PlotPenStyle::Solid};
const PlotPen kAll30{{49, 49, 51}, 2, PlotPenStyle::Solid};
const PlotPen kHoriz10{{150, 150, 150}, 2, PlotPenStyle::Solid};
const PlotPen kHoriz30{{150, 150, 150}, 1, PlotPenStyle::Solid};
const PlotPen kVert10{{150, 150, 150}, 2, PlotPenStyle::LongDash};
const PlotPen kVert30{{150, 150, 150}, 1, PlotPenStyle::LongDash};

// Horizontal edges at 20 % (full MTF) and 70 % (half), a vertical one at 50 % (0.8).
ROIData HorizontalA()
{
    return PlotROI(false, 0.2, 1.0);
}
ROIData VerticalB()
{
    return PlotROI(true, 0.5, 0.8);
}
ROIData HorizontalC()
{
    return PlotROI(false, 0.7, 0.5);
}

class DistancePlot : public testing::Test
{
protected:
    void Draw(bool text_pass)
    {
        DrawPlotPass(*doc, CPlotBar::kDistance, canvas, kRect, text_pass);
    }

    std::vector<PlotPen> CurvePens() const
    {
        std::vector<PlotPen> pens;
        for (const DrawnItem& item : canvas.Of(DrawnItem::Lines))
            pens.push_back(item.pen);
        return pens;
    }

    // The symbols' strokes: the crosses' lines are drawn with the grey symbol pens.
    size_t CrossStrokes() const
    {
        return canvas.DrawnWith(DrawnItem::Line, {{150, 150, 150}, 2, PlotPenStyle::Solid}).size() +
               canvas.DrawnWith(DrawnItem::Line, {{150, 150, 150}, 1, PlotPenStyle::Solid}).size();
    }

    PlotSettings settings;
    ScopedValue<const icolor_convert*> red{CImageDocument::m_channel, &g_icolor_r};
    std::unique_ptr<CImageDocument> doc = PlotDocument({HorizontalA(), VerticalB(), HorizontalC()});
    RecordingCanvas canvas;
};

TEST_F(DistancePlot, PointsAtTheirDistanceAndMTF)
{
    Draw(false);
    // Circles (horizontal edges) of 10 c/mm then 30 c/mm, boxes 4 wide round the points:
    // A (round(80 x 1000 / 399), round(571 - 512 x 0.9025)) = (201, 109), C (702, 340);
    // at 30 c/mm A (201, 211), C (702, 391).
    const std::vector<DrawnItem> circles = canvas.Of(DrawnItem::Ellipse);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0].box, wxRect(199, 107, 4, 4));
    EXPECT_EQ(circles[1].box, wxRect(700, 338, 4, 4));
    EXPECT_EQ(circles[2].box, wxRect(199, 209, 4, 4));
    EXPECT_EQ(circles[3].box, wxRect(700, 389, 4, 4));
    EXPECT_EQ(circles[0].pen, kHoriz10);
    EXPECT_EQ(circles[2].pen, kHoriz30);
    // A cross (vertical edge) of arms 3 at B: 10 c/mm (501, round(571 - 512 x 0.722)) = (501, 201).
    const std::vector<DrawnItem> strokes = canvas.DrawnWith(DrawnItem::Line, kHoriz10);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].points, (std::vector<wxPoint>{{498, 201}, {504, 201}}));
    EXPECT_EQ(strokes[1].points, (std::vector<wxPoint>{{501, 198}, {501, 204}}));
}

TEST_F(DistancePlot, NearestAndFarthestROIsDotted)
{
    Draw(false);
    // 20 % and 70 %: world 80 and 280, pixels 200 and 700, from y 0 (571) to 1 (59).
    const std::vector<DrawnItem> lines = canvas.DrawnWith(DrawnItem::Line, {{100, 100, 100}, 2, PlotPenStyle::Dot});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{{200, 571}, {200, 59}}));
    EXPECT_EQ(lines[1].points, (std::vector<wxPoint>{{700, 571}, {700, 59}}));
}

TEST_F(DistancePlot, WhichCurvesAreDrawn)
{
    struct Case
    {
        const char* name;
        std::vector<ROIData> rois;
        std::vector<PlotPen> pens; // the fitted curves in the order drawn
        size_t circles;
        size_t cross_strokes;
    };
    const Case cases[] = {
        {"horizontal edges only", {HorizontalA(), HorizontalC()}, {kHoriz10, kHoriz30, kAll10, kAll30}, 4, 0},
        {"vertical edges only",
         {VerticalB(), PlotROI(true, 0.3, 0.9)},
         {kVert10, kVert30, kAll10, kAll30},
         0,
         8},
        {"mixed",
         {HorizontalA(), VerticalB(), HorizontalC()},
         {kHoriz10, kHoriz30, kVert10, kVert30, kAll10, kAll30},
         4,
         4},
    };
    for (const Case& c : cases)
    {
        doc = PlotDocument(c.rois);
        canvas.items.clear();
        Draw(false);
        EXPECT_EQ(CurvePens(), c.pens) << c.name;
        EXPECT_EQ(canvas.Of(DrawnItem::Ellipse).size(), c.circles) << c.name;
        EXPECT_EQ(CrossStrokes(), c.cross_strokes) << c.name;
    }
}

TEST_F(DistancePlot, DeletingTheLastVerticalEdgeLeavesNoVerticalCurve)
{
    doc->EraseROIAt(1);
    ASSERT_EQ(doc->GetROINumber(), 2);
    // The vertical-edge curves are emptied: no points, no fit, nothing drawn.
    ASSERT_TRUE(doc->GetFieldCurve10V().m_coefficients.empty());
    ASSERT_TRUE(doc->GetFieldCurve30V().m_curve.empty());
    Draw(false);
    EXPECT_EQ(CurvePens(), (std::vector<PlotPen>{kHoriz10, kHoriz30, kAll10, kAll30}));
    EXPECT_EQ(CrossStrokes(), 0u);
}

TEST_F(DistancePlot, AFittedCurveOverFourHundredSamples)
{
    Draw(false);
    const std::vector<DrawnItem> all10 = canvas.DrawnWith(DrawnItem::Lines, kAll10);
    ASSERT_EQ(all10.size(), 1u);
    ASSERT_EQ(all10[0].points.size(), 400u);
    EXPECT_EQ(all10[0].points[0].x, 0);
    EXPECT_EQ(all10[0].points[399].x, 1000);
}

TEST_F(DistancePlot, StatisticsLegendAndMillimetres)
{
    Draw(true);
    // Statistics at (round(204 x 2.5), 0) = (510, 0), caption line 15 high, then 3 more.
    // R at 10 c/mm: 0.9025, 0.722, 0.45125: min 0.45, max 0.90, mean 0.69, deviation 0.227.
    // At 30 c/mm R is 0.7025, 0.562, 0.35125, but B is 0 at every point: no point's smallest
    // channel is below the first one's, so the minimum is the first point's, R 0.70; the
    // maximum 0.70, mean 0.54, deviation 0.177.
    EXPECT_EQ(canvas.FindText("min, max, mean, sigma:").points[0], wxPoint(510, 0));
    EXPECT_EQ(canvas.FindText("10 cpp = 0.45 0.90 0.69 0.227").points[0], wxPoint(516, 18));
    EXPECT_EQ(canvas.FindText("30 cpp = 0.70 0.70 0.54 0.177").points[0], wxPoint(516, 33));
    // Legend: " Horizontal " is 12 x 5 = 60 wide and 12 high; labels at x 55, tops r x 12; the
    // right column at 60 + 60.
    EXPECT_EQ(canvas.FindText("10 c/mm").points[0], wxPoint(55, 0));
    EXPECT_EQ(canvas.FindText("Horizontal").points[0], wxPoint(55, 36));
    EXPECT_EQ(canvas.FindText("chart.png [3 ROI]").points[0], wxPoint(120, 0));
    EXPECT_EQ(canvas.FindText("vert: 2, hor: 1(R channel)").points[0], wxPoint(120, 12));
    EXPECT_EQ(canvas.FindText("gamma = 1").points[0], wxPoint(120, 24));
    EXPECT_EQ(canvas.FindText("sensor width: 6 mm").points[0], wxPoint(120, 36));
    // Half the diagonal of 600 x 400 pixels at 100 pixels a millimetre: 3.606 mm; half of it at
    // 50 %. "3.606 mm" is 8 x 5 = 40 wide, 12 high: ending at (1000, 571), centred at 500.
    EXPECT_EQ(canvas.FindText("3.606 mm").points[0], wxPoint(960, 559));
    EXPECT_EQ(canvas.FindText("1.803 mm").points[0], wxPoint(480, 559));
    EXPECT_EQ(canvas.FindText("MTF (0..1)").points[0], wxPoint(3, 561));
}

TEST_F(DistancePlot, LegendSamplesAtFixedPixels)
{
    Draw(true);
    // Rows centred at (2r + 1) x 12 / 2: 6, 18, 30, 42.
    const auto with = [&](const PlotPen& pen) { return canvas.DrawnWith(DrawnItem::Line, pen); };
    EXPECT_EQ(with({{49, 49, 51}, 3, PlotPenStyle::Solid})[0].points, (std::vector<wxPoint>{{3, 6}, {50, 6}}));
    EXPECT_EQ(with({{49, 49, 51}, 2, PlotPenStyle::Solid})[0].points, (std::vector<wxPoint>{{3, 18}, {50, 18}}));
    EXPECT_EQ(with({{150, 150, 150}, 2, PlotPenStyle::Solid})[0].points, (std::vector<wxPoint>{{3, 30}, {40, 30}}));
    EXPECT_EQ(with({{150, 150, 150}, 2, PlotPenStyle::LongDash})[0].points,
              (std::vector<wxPoint>{{3, 42}, {40, 42}}));
    // The circle beside the horizontal-edge row, the cross beside the vertical-edge row.
    const std::vector<DrawnItem> circles = canvas.Of(DrawnItem::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].box, wxRect(44, 27, 6, 6));
    const std::vector<DrawnItem> cross = with({{150, 150, 150}, 1, PlotPenStyle::Solid});
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0].points, (std::vector<wxPoint>{{44, 42}, {50, 42}}));
    EXPECT_EQ(cross[1].points, (std::vector<wxPoint>{{47, 39}, {47, 45}}));
}

TEST_F(DistancePlot, NothingWithoutROIs)
{
    // The curves keep what the erased ROIs gave them; the plot shows none of it.
    doc->EraseAllROIs();
    Draw(false);
    Draw(true);
    EXPECT_TRUE(canvas.items.empty());
}

} // namespace
