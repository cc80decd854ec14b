/*
 * Draws the MTF, ESF, LSF and CA curves of chromatic data as polylines, with bins spread across a
 * rectangle and values scaled between y_min and y_max. The MTF covers every bin, while ESF, LSF
 * and CA cover only the central half. The four-channel painters draw each channel other than the
 * document's selected one thin, then draw the selected one last, solid and twice as wide, so that
 * it lies on top. The ROIData overloads forward only when the ROI carries chromatic data, and the
 * MTF ones fix y_min at 0.
 */
#include "view/plots/curve_painters.h"

#include "document/image_document.h"
#include "engine/color_convert.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_palette.h"
#include "view/plots/plot_transform.h"

#include <vector>

namespace
{

// Bins first .. last of a curve as one polyline, x from first to last across rect.
template <class BinValue>
void DrawBins(unsigned first, unsigned last, const BinValue& value, const PlotPen& pen, double y_min, double y_max,
              PlotCanvas& canvas, const wxRect& rect)
{
    // The check also catches central ranges that come out empty; for example, with 2 or 3 bins
    // first is 1 and last is 0.
    if (last < first)
        return;
    const PlotTransform t(rect, first, last, y_min, y_max);
    if (t.IsEmpty())
        return;
    canvas.SelectPen(pen);
    std::vector<wxPoint> vertices;
    // There is one vertex per bin, last − first + 1 in all, sent to the canvas in a single
    // DrawLines call.
    vertices.reserve(last - first + 1);
    for (unsigned i = first; i <= last; ++i)
        vertices.push_back(t.ToPoint(i, value(i)));
    canvas.DrawLines(vertices);
}

// The central half of N bins: N/2 - N/4 .. N/2 + N/4 - 1, -10 to +10 pixels from the edge.
template <class BinValue>
void DrawCentralBins(unsigned count, const BinValue& value, const PlotPen& pen, double y_min, double y_max,
                     PlotCanvas& canvas, const wxRect& rect)
{
    // With 0 or 1 bins, both halves are 0 and last would wrap around to the largest unsigned
    // value. With 8 bins the range is 4 − 2 = 2 through 4 + 2 − 1 = 5.
    if (count / 2 + count / 4 == 0)
        return;
    DrawBins(count / 2 - count / 4, count / 2 + count / 4 - 1, value, pen, y_min, y_max, canvas, rect);
}

using SingleCurvePainter = void (*)(const CChromaticData&, const PlotPen&, const icolor_convert*, double, double,
                                    PlotCanvas&, const wxRect&);

void DrawFourChannels(SingleCurvePainter paint, const CChromaticData& curves, double y_min, double y_max,
                      PlotCanvas& canvas, const wxRect& rect)
{
    // CPlotBar::draw_scale multiplies every pen width, and at scale 1 the thin curves are dotted
    // rather than long-dashed.
    const int s = CPlotBar::draw_scale;
    const PlotPenStyle thin_style = s == 1 ? PlotPenStyle::Dot : PlotPenStyle::LongDash;
    const icolor_convert* const selectors[] = {&g_icolor_y, &g_icolor_r, &g_icolor_g, &g_icolor_b};
    // Channels are compared by m_channel, so the selected one is skipped in the loop and drawn
    // exactly once, after all the others.
    const icolor_convert* const selected = CImageDocument::m_channel;
    for (const icolor_convert* selector : selectors)
        if (selector->m_channel != selected->m_channel)
            paint(curves, {plot_palette::ChannelColour(selector->m_channel), s, thin_style}, selector, y_min, y_max,
                  canvas, rect);
    // The selected channel is drawn last at twice the thin width in a solid line, so it covers the
    // thin curves where they cross.
    paint(curves, {plot_palette::ChannelColour(selected->m_channel), 2 * s, PlotPenStyle::Solid}, selected, y_min,
          y_max, canvas, rect);
}

} // namespace

void DrawMTFCurve(const CChromaticData& curves, const PlotPen& pen, const icolor_convert* selector, double y_min,
                  double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    // With no bins, m_count − 1 would wrap around to the largest unsigned value.
    if (curves.m_count == 0)
        return;
    // The selector reduces each bin's colour triple to the one value plotted for its channel.
    DrawBins(0, curves.m_count - 1, [&](unsigned i) { return selector->FromTriple(&curves.m_mtf[i]); }, pen, y_min,
             y_max, canvas, rect);
}

void DrawESFCurve(const CChromaticData& curves, const PlotPen& pen, const icolor_convert* selector, double y_min,
                  double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    DrawCentralBins(curves.m_count, [&](unsigned i) { return selector->FromTriple(&curves.m_esf[i]); }, pen, y_min,
                    y_max, canvas, rect);
}

void DrawLSFCurve(const CChromaticData& curves, const PlotPen& pen, const icolor_convert* selector, double y_min,
                  double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    DrawCentralBins(curves.m_count, [&](unsigned i) { return selector->FromTriple(&curves.m_lsf[i]); }, pen, y_min,
                    y_max, canvas, rect);
}

void DrawCACurve(const CChromaticData& curves, const PlotPen& pen, double y_min, double y_max, PlotCanvas& canvas,
                 const wxRect& rect)
{
    // CA values are plotted as stored, with no channel selector.
    DrawCentralBins(curves.m_count, [&](unsigned i) { return curves.m_ca[i]; }, pen, y_min, y_max, canvas, rect);
}

void DrawMTFCurves(const CChromaticData& curves, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    // Each plural painter hands its single-curve painter to DrawFourChannels, which calls it once
    // per channel.
    DrawFourChannels(DrawMTFCurve, curves, y_min, y_max, canvas, rect);
}

void DrawESFCurves(const CChromaticData& curves, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    DrawFourChannels(DrawESFCurve, curves, y_min, y_max, canvas, rect);
}

void DrawLSFCurves(const CChromaticData& curves, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    DrawFourChannels(DrawLSFCurve, curves, y_min, y_max, canvas, rect);
}

void DrawMTFCurve(const ROIData& roi, const PlotPen& pen, const icolor_convert* selector, double y_max,
                  PlotCanvas& canvas, const wxRect& rect)
{
    // An ROI without chromatic data draws nothing, and the MTF range always starts at 0.
    if (roi.mp_chromatic)
        DrawMTFCurve(*roi.mp_chromatic, pen, selector, 0, y_max, canvas, rect);
}

void DrawESFCurve(const ROIData& roi, const PlotPen& pen, const icolor_convert* selector, double y_min, double y_max,
                  PlotCanvas& canvas, const wxRect& rect)
{
    if (roi.mp_chromatic)
        DrawESFCurve(*roi.mp_chromatic, pen, selector, y_min, y_max, canvas, rect);
}

void DrawLSFCurve(const ROIData& roi, const PlotPen& pen, const icolor_convert* selector, double y_min, double y_max,
                  PlotCanvas& canvas, const wxRect& rect)
{
    if (roi.mp_chromatic)
        DrawLSFCurve(*roi.mp_chromatic, pen, selector, y_min, y_max, canvas, rect);
}

void DrawCACurve(const ROIData& roi, const PlotPen& pen, double y_min, double y_max, PlotCanvas& canvas,
                 const wxRect& rect)
{
    if (roi.mp_chromatic)
        DrawCACurve(*roi.mp_chromatic, pen, y_min, y_max, canvas, rect);
}

// Like the single MTF overload, this one fixes the lower bound of the range at 0.
void DrawMTFCurves(const ROIData& roi, double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    if (roi.mp_chromatic)
        DrawMTFCurves(*roi.mp_chromatic, 0, y_max, canvas, rect);
}

void DrawESFCurves(const ROIData& roi, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    if (roi.mp_chromatic)
        DrawESFCurves(*roi.mp_chromatic, y_min, y_max, canvas, rect);
}

void DrawLSFCurves(const ROIData& roi, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect)
{
    if (roi.mp_chromatic)
        DrawLSFCurves(*roi.mp_chromatic, y_min, y_max, canvas, rect);
}
