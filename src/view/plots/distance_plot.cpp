/*
 * Draws the MTF-versus-distance plot in two passes over the same rectangle: a line pass with the
 * grid, the six fitted field curves and the measured points, and a text pass with tick labels, the
 * axis title, the sensor distances, the legend and the statistics. The x axis is the relative
 * distance from the centre times 400 and y is the MTF from 0 to 1, so every helper builds its
 * PlotTransform from those ranges over the same area. Text-pass drawing goes through CFittedTexts
 * so that texts shrink or drop rather than overlap. Values are read from RGB triples through an
 * icolor_convert that picks one channel, normally CImageDocument::m_channel.
 */
#include "view/plots/distance_plot.h"

#include "document/image_document.h"
#include "engine/color_convert.h"
#include "engine/field_curve.h"
#include "platform/c_format.h"
#include "settings/calculations_settings_values.h"
#include "view/plots/fitted_texts.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_fonts.h"
#include "view/plots/plot_palette.h"
#include "view/plots/plot_primitives.h"
#include "view/plots/plot_transform.h"
#include "view/plots/tick_steps.h"

#include <cmath>

namespace
{

// The ROIs with a horizontal edge show circles, those with a vertical edge crosses, in the
// plot and in the legend alike.
void DrawHorizontalEdgeSymbol(PlotCanvas& canvas, const wxPoint& p, int radius)
{
    // The bounding box is 2 * radius on a side, centred on p.
    canvas.DrawEllipse(wxRect(p.x - radius, p.y - radius, 2 * radius, 2 * radius));
}

void DrawVerticalEdgeSymbol(PlotCanvas& canvas, const wxPoint& p, int arm)
{
    canvas.DrawLine(wxPoint(p.x - arm, p.y), wxPoint(p.x + arm, p.y));
    canvas.DrawLine(wxPoint(p.x, p.y - arm), wxPoint(p.x, p.y + arm));
}

template <class Symbol>
void DrawFieldPoints(const std::vector<FieldCurvePoint>& points, double y_min, double y_max, const PlotPen& pen,
                     const icolor_convert* selector, PlotCanvas& canvas, const wxRect& rect, Symbol symbol)
{
    // The x range 0..399 is the one DrawFieldCurve uses for its sample indices; a point's relative
    // distance is scaled by 400 onto it. An empty transform draws nothing.
    const PlotTransform t(rect, 0, 399, y_min, y_max);
    if (t.IsEmpty())
        return;
    canvas.SelectPen(pen);
    for (const FieldCurvePoint& point : points)
        symbol(t.ToPoint(point.m_distance * 400, selector->FromTriple(&point.m_mtf)));
}

// "10 cpp = min max mean sd" of a curve's statistics in the current channel.
wxString StatisticsLine(const char* format, const CFieldCurve& curve)
{
    // The channel is the document's current one, not a passed selector; format must take exactly
    // four doubles, in the order min, max, mean, sd.
    const icolor_convert* const c = CImageDocument::m_channel;
    return PlotText(FormatC(format, c->FromTriple(&curve.m_min), c->FromTriple(&curve.m_max),
                            c->FromTriple(&curve.m_mean), c->FromTriple(&curve.m_sd)));
}

} // namespace

void DrawDistancePlot(const CImageDocument& doc, const CFieldCurve& all10, const CFieldCurve& horiz10,
                      const CFieldCurve& vert10, const CFieldCurve& all30, const CFieldCurve& horiz30,
                      const CFieldCurve& vert30, PlotCanvas& canvas, const wxRect& rect, bool text_pass)
{
    // Without ROIs the curves still hold what the last ROIs gave them.
    if (doc.GetROIArray().empty())
        return;
    // s multiplies pen widths, margins and offsets throughout, so the plot keeps its proportions
    // at any draw scale.
    const int s = CPlotBar::draw_scale;
    canvas.SelectFont(g_font_detail);
    const int hd = canvas.GetTextExtent("Vertical").y;
    canvas.SelectFont(g_font_tick);
    const int ht = canvas.GetTextExtent("0.2").y;
    // The area leaves five detail-line heights at the top for the legend and statistics, and one
    // tick-label height plus 10 * s at the bottom for the labels. Example: rect height 600, hd 14,
    // ht 12, s 1 gives the area's top at rect.y + 70 and a height of 600 - 12 - 10 - 70 = 508.
    const wxRect area(rect.x, rect.y + 5 * hd, rect.width, rect.height - ht - 10 * s - 5 * hd);
    const PlotTransform t(area, 0, 400, 0, 1);

    const icolor_convert* const channel = CImageDocument::m_channel;
    if (!text_pass)
    {
        // Grid first, then curves, then symbols, so each layer lies over the one before.
        DrawDistanceAxes(canvas, area, all10.m_points, false);
        const PlotPen all10_pen{plot_palette::kLuminance, 3 * s, PlotPenStyle::Solid};
        const PlotPen all30_pen{plot_palette::kLuminance, 2 * s, PlotPenStyle::Solid};
        const PlotPen horiz10_pen{plot_palette::kOtherCurve, 2 * s, PlotPenStyle::Solid};
        const PlotPen horiz30_pen{plot_palette::kOtherCurve, s, PlotPenStyle::Solid};
        const PlotPen vert10_pen{plot_palette::kOtherCurve, 2 * s, PlotPenStyle::LongDash};
        const PlotPen vert30_pen{plot_palette::kOtherCurve, s, PlotPenStyle::LongDash};
        // The per-edge curves go first and the two all-ROIs curves last, on top; each 10 c/mm pen
        // is one step wider than its 30 c/mm pen.
        DrawFieldCurve(canvas, horiz10_pen, 1, horiz10, channel, area);
        DrawFieldCurve(canvas, horiz30_pen, 1, horiz30, channel, area);
        DrawFieldCurve(canvas, vert10_pen, 1, vert10, channel, area);
        DrawFieldCurve(canvas, vert30_pen, 1, vert30, channel, area);
        DrawFieldCurve(canvas, all10_pen, 1, all10, channel, area);
        DrawFieldCurve(canvas, all30_pen, 1, all30, channel, area);

        const PlotPen symbol10_pen{plot_palette::kOtherCurve, 2 * s, PlotPenStyle::Solid};
        const PlotPen symbol30_pen{plot_palette::kOtherCurve, s, PlotPenStyle::Solid};
        // Circles mark the points of the horizontal-edge curves and crosses those of the
        // vertical-edge curves, on the same 0..1 scale as the curves.
        DrawFieldCircles(horiz10.m_points, 0, 1, symbol10_pen, channel, canvas, area);
        DrawFieldCircles(horiz30.m_points, 0, 1, symbol30_pen, channel, canvas, area);
        DrawFieldCrosses(vert10.m_points, 0, 1, symbol10_pen, channel, canvas, area);
        DrawFieldCrosses(vert30.m_points, 0, 1, symbol30_pen, channel, canvas, area);
        return;
    }

    // Each text where the plot puts it, or smaller, or not at all: never over another. The legend
    // goes before the statistics, which stand at the top of the pane whatever the legend's width.
    CFittedTexts texts(canvas, rect);
    // The axis texts and product name are placed in the fitted texts before the distance labels,
    // legend and statistics.
    DrawDistanceAxes(texts, area, all10.m_points, true);
    DrawProductName(texts, area);

    // The half diagonal on the sensor at 100 % and half of it at 50 %, just above the axis.
    const wxImage* image = doc.GetImage();
    // ppm is pixels per millimetre (image width over sensor width) and D the half image diagonal
    // in millimetres. Example: a 6000 x 4000 image on a 36 mm sensor gives ppm 166.67 and a
    // diagonal of 7211 px, so D = 3605.5 / 166.67 = 21.63 mm, with t1 "21.63 mm" and t2 "10.82
    // mm".
    const double W = image ? image->GetWidth() : 0;
    const double H = image ? image->GetHeight() : 0;
    const double ppm = W / doc.GetSensorWidth();
    const double D = 0.5 * std::sqrt(W * W + H * H) / ppm;
    const wxString t1 = PlotText(FormatC("%.4g mm", D));
    const wxString t2 = PlotText(FormatC("%.4g mm", D / 2));
    texts.SelectFont(g_font_detail);
    const wxSize extent = texts.GetTextExtent(t1);
    // t1 is right-aligned at x = 400 with its bottom on the axis; t2 is centred on x = 200 using
    // t1's width.
    const wxPoint p = t.ToPoint(400, 0);
    texts.DrawText(t1, wxPoint(p.x - extent.x, p.y - extent.y));
    const wxPoint q = t.ToPoint(200, 0);
    texts.DrawText(t2, wxPoint(q.x - extent.x / 2, q.y - extent.y));

    DrawDistanceLegend(doc, texts);
    // The statistics start at world x 204, just right of the 50 % mark, at the top of their block.
    texts.DrawBlock([&](PlotCanvas& on) { DrawFieldStatistics(all10, all30, on, wxPoint(t.ToX(204), 0)); });
}

void DrawDistanceAxes(PlotCanvas& canvas, const wxRect& area, const std::vector<FieldCurvePoint>& points,
                      bool text_pass)
{
    const int s = CPlotBar::draw_scale;
    // The same 0..400 by 0..1 transform as DrawDistancePlot's, so grid, markers and labels line up
    // with the curves.
    const PlotTransform t(area, 0, 400, 0, 1);
    if (!text_pass)
    {
        // Grid lines every 20 world units, which is 5 % of the distance, and every 0.1 of MTF.
        DrawPlotGrid(canvas, t, 20, 0.1, 400, 0, 1);
        if (points.empty())
            return;
        canvas.SelectPen({plot_palette::kFrame, 2 * s, PlotPenStyle::Dot});
        // Dotted verticals at the distances of the first and last point, each spanning the full
        // 0..1 height; with no points the grid alone is drawn.
        for (const double d : {points.front().m_distance, points.back().m_distance})
            canvas.DrawLine(t.ToPoint(d * 400, 0), t.ToPoint(d * 400, 1));
        return;
    }
    DrawDistanceTicks(canvas, area);
    canvas.SelectFont(g_font_axis);
    // The title sits 3 * s inside the left edge and 10 * s above the x axis, reading upward.
    canvas.DrawRotatedText("MTF (0..1)", wxPoint(t.ToX(0) + 3 * s, t.ToY(0) - 10 * s));
}

void DrawDistanceTicks(PlotCanvas& canvas, const wxRect& area)
{
    // The width of "100%" is the sample width from which the step and the label offsets are found.
    const TickLabelRow row = StartTickLabels(canvas, area, "100%");
    const int tw = row.sample_width;
    // step is a fraction of the full distance, so a label's x is area.x + area.width * v.
    const double step = DistanceTickStep(tw, area.width);
    std::vector<TickLabel> between;
    // Labels run from step up to below 0.95, so none crowds the "100%" at the end; lround turns
    // the summed fractions back into whole per cents. Example: step 0.2 gives 20%, 40%, 60% and
    // 80%, each centred on its x.
    for (double v = step; v < 0.95; v += step)
        between.push_back({PlotText(FormatC("%d%%", static_cast<int>(std::lround(v * 100)))),
                           wxPoint(static_cast<int>(area.x + area.width * v - tw / 2), row.top)});
    // The two end labels are set apart: "0%(distance)" 2 px inside the left edge, "100%" flush
    // with the right edge.
    DrawTickLabels(canvas, between, {"0%(distance)", wxPoint(area.x + 2, row.top)},
                   {"100%", wxPoint(area.x + area.width - 1 - tw, row.top)});
}

void DrawFieldCurve(PlotCanvas& canvas, const PlotPen& pen, double y_max, const CFieldCurve& curve,
                    const icolor_convert* selector, const wxRect& rect)
{
    // A curve that lost its points keeps its old fit: it is not drawn.
    if (curve.m_points.empty() || curve.m_coefficients.empty() || curve.m_curve.size() < CFieldCurve::kSamples)
        return;
    // Sample index i is the world x, so the samples run along the 0..399 range left to right.
    const PlotTransform t(rect, 0, 399, 0, y_max);
    if (t.IsEmpty())
        return;
    canvas.SelectPen(pen);
    std::vector<wxPoint> vertices;
    vertices.reserve(CFieldCurve::kSamples);
    // The selector takes the chosen channel's value from each sample's RGB triple.
    for (unsigned i = 0; i < CFieldCurve::kSamples; ++i)
        vertices.push_back(t.ToPoint(i, selector->FromTriple(&curve.m_curve[i])));
    canvas.DrawLines(vertices);
}

void DrawFieldCircles(const std::vector<FieldCurvePoint>& points, double y_min, double y_max, const PlotPen& pen,
                      const icolor_convert* selector, PlotCanvas& canvas, const wxRect& rect)
{
    const int s = CPlotBar::draw_scale;
    // Circles have radius 2 * s; crosses below have arms of 3 * s.
    DrawFieldPoints(points, y_min, y_max, pen, selector, canvas, rect,
                    [&](const wxPoint& p) { DrawHorizontalEdgeSymbol(canvas, p, 2 * s); });
}

void DrawFieldCrosses(const std::vector<FieldCurvePoint>& points, double y_min, double y_max, const PlotPen& pen,
                      const icolor_convert* selector, PlotCanvas& canvas, const wxRect& rect)
{
    const int s = CPlotBar::draw_scale;
    DrawFieldPoints(points, y_min, y_max, pen, selector, canvas, rect,
                    [&](const wxPoint& p) { DrawVerticalEdgeSymbol(canvas, p, 3 * s); });
}

// Returns the y just below the second line, so a caller can go on drawing beneath it.
int DrawFieldStatistics(const CFieldCurve& all10, const CFieldCurve& all30, PlotCanvas& canvas, const wxPoint& anchor)
{
    const int s = CPlotBar::draw_scale;
    canvas.SelectTextStyle();
    canvas.SelectFont(g_font_caption);
    // The caption font's line height is also the step between the detail-font lines below.
    const int h = canvas.GetTextExtent("0").y;
    canvas.DrawText("min, max, mean, sigma:", anchor);
    // A 3 * s gap under the heading; both statistics lines are indented 6 * s.
    int y = anchor.y + h + 3 * s;
    canvas.SelectFont(g_font_detail);
    canvas.DrawText(StatisticsLine("10 cpp = %.2f %.2f %.2f %.3f", all10), wxPoint(anchor.x + 6 * s, y));
    y += h;
    canvas.DrawText(StatisticsLine("30 cpp = %.2f %.2f %.2f %.3f", all30), wxPoint(anchor.x + 6 * s, y));
    return y + h;
}

void DrawDistanceLegend(const CImageDocument& doc, PlotCanvas& canvas)
{
    canvas.SelectFont(g_font_detail);
    // The figures block starts right of the names, which begin at x 55 after line samples reaching
    // x 50; the padded " Horizontal " gives their width.
    const int x = canvas.GetTextExtent(" Horizontal ").x + 60;
    // Two blocks, each whole or not at all: the line samples with their names, and the
    // document's figures right of them. A row's height follows the font a block gets.
    const auto row_height = [](PlotCanvas& on) {
        on.SelectFont(g_font_detail);
        return on.GetTextExtent(" Horizontal ").y;
    };
    canvas.DrawBlock([&](PlotCanvas& on) {
        const int lh = row_height(on);
        // Row r's centre is (2r + 1) * lh / 2, while its text is drawn with its top at r * lh, so
        // each sample sits at the middle of its name. Example: lh 14 puts rows 0 to 3 at y 7, 21,
        // 35 and 49.
        const auto row_y = [&](int r) { return (2 * r + 1) * lh / 2; };
        const PlotPen symbol_pen{plot_palette::kOtherCurve, 1, PlotPenStyle::Solid};
        // Widths here are plain pixels, not multiplied by s as in the plot.
        on.SelectPen({plot_palette::kLuminance, 3, PlotPenStyle::Solid});
        on.DrawLine(wxPoint(3, row_y(0)), wxPoint(50, row_y(0)));
        on.SelectPen({plot_palette::kLuminance, 2, PlotPenStyle::Solid});
        on.DrawLine(wxPoint(3, row_y(1)), wxPoint(50, row_y(1)));
        on.SelectPen({plot_palette::kOtherCurve, 2, PlotPenStyle::Solid});
        on.DrawLine(wxPoint(3, row_y(2)), wxPoint(40, row_y(2)));
        on.SelectPen(symbol_pen);
        // Row 2 pairs the solid line and the circle with the name "Vertical"; row 3 pairs the
        // long-dash line and the cross with "Horizontal".
        DrawHorizontalEdgeSymbol(on, wxPoint(47, row_y(2)), 3);
        DrawVerticalEdgeSymbol(on, wxPoint(47, row_y(3)), 3);
        on.SelectPen({plot_palette::kOtherCurve, 2, PlotPenStyle::LongDash});
        on.DrawLine(wxPoint(3, row_y(3)), wxPoint(40, row_y(3)));
        const char* const labels[] = {"10 c/mm", "30 c/mm", "Vertical", "Horizontal"};
        for (int r = 0; r < 4; ++r)
            on.DrawText(labels[r], wxPoint(55, r * lh));
    });
    canvas.DrawBlock([&](PlotCanvas& on) {
        const int lh = row_height(on);
        on.DrawText(doc.GetDisplayName(), wxPoint(x, 0));
        // "vert" counts the points of the 10 c/mm horizontal-edge curve and "hor" those of the
        // vertical-edge curve; the channel's name is appended.
        on.DrawText(PlotText(FormatC("vert: %d, hor: %d", static_cast<int>(doc.GetFieldCurve10H().m_points.size()),
                                     static_cast<int>(doc.GetFieldCurve10V().m_points.size()))) +
                        ChannelName(CImageDocument::m_channel->m_channel),
                    wxPoint(x, lh));
        // The gamma shown is the settings' default value, not one read from the document.
        on.DrawText(PlotText(FormatC("gamma = %.3g", CCalculationsSettingsValues::DefaultGamma)), wxPoint(x, 2 * lh));
        on.DrawText(PlotText(FormatC("sensor width: %.3g mm", doc.GetSensorWidth())), wxPoint(x, 3 * lh));
    });
}
