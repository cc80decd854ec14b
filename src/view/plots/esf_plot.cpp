/*
 * Draws the ESF and LSF plot of one shown ROI, either a ROI of the list or the mean record, in a
 * line pass and a text pass over the same rectangle. World x runs over the bins 0..N of the first
 * ROI's curves, which the tick labels show as -10 to +10 pixels from the edge; world y runs from m
 * to M. The line pass draws a strip of edge colours above the area, then the grid and rise
 * markers, every other ROI's curves in one batch, and the shown ROI's curves on top. The text pass
 * places tick labels, the title, the info block and the legend through CFittedTexts. CPlotBar's
 * show flags and the document's channel and rise settings steer both passes.
 */
#include "view/plots/esf_plot.h"

#include "document/image_document.h"
#include "document/lsf_variance_text.h"
#include "engine/color_convert.h"
#include "platform/c_format.h"
#include "view/plots/curve_painters.h"
#include "view/plots/fitted_texts.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_fonts.h"
#include "view/plots/plot_palette.h"
#include "view/plots/plot_primitives.h"
#include "view/plots/plot_transform.h"
#include "view/plots/polyline_batch.h"
#include "view/plots/tick_steps.h"

namespace
{

// "RGB(pix) = r g b" of a query per colour channel.
template <class Query>
wxString ChannelPixels(Query query)
{
    // The query is evaluated once per colour channel, red, green and blue in that order, each
    // printed to three decimals.
    return PlotText(FormatC("RGB(pix) = %.3f %.3f %.3f", query(&g_icolor_r), query(&g_icolor_g), query(&g_icolor_b)));
}

// The edge colours of the central half of the bins, one pixel each; none for fewer than 4 bins.
wxImage ColourStrip(const CChromaticData& curves)
{
    // The central half of N bins runs from N/2 - N/4 to N/2 + N/4. Example: N = 64 gives first 16
    // and count 32; N = 3 gives first 1 and count 0, hence no strip.
    const unsigned N = curves.m_count;
    const unsigned first = N / 2 - N / 4;
    const unsigned count = (N / 4 + N / 2) - first;
    if (count == 0 || curves.m_colors.size() < first + count)
        return wxImage();
    wxImage strip(count, 1, false);
    for (unsigned i = 0; i < count; ++i)
    {
        // Each colour is packed as 0xRRGGBB in the low 24 bits.
        const int packed = curves.m_colors[first + i];
        strip.SetRGB(i, 0, (packed >> 16) & 0xff, (packed >> 8) & 0xff, packed & 0xff);
    }
    return strip;
}

} // namespace

double ESFWorldX(double p, double N)
{
    // Maps an offset p in pixels from the edge onto world x: -10 maps to 0, 0 to N/2 and +10 to N.
    // Example: N = 64 and p = -5 give 64 * 0.5 / 2 = 16.
    return N * (p / 10 + 1) / 2;
}

void DrawESFPlot(const CImageDocument& doc, const std::vector<ROIData>& rois, const ROIData* mean, unsigned index,
                 PlotCanvas& canvas, const wxRect& rect, bool text_pass, double m, double M)
{
    // A null shown ROI draws nothing in either pass.
    const ROIData* const shown_roi = ShownROI(rois, mean, index);
    if (!shown_roi)
        return;
    const ROIData& shown = *shown_roi;
    const bool show_esf = CPlotBar::show_esf;
    const bool show_lsf = CPlotBar::show_lsf;
    const int s = CPlotBar::draw_scale;

    canvas.SelectFont(g_font_tick);
    const int th = canvas.GetTextExtent("0.2").y;
    const int h1 = rect.height - 10 * s - th;
    // N comes from the first ROI's curves, so rois must be non-empty and its first record must
    // hold curves.
    const CChromaticData& first_curves = *rois.front().mp_chromatic;
    const double N = first_curves.m_count;
    // The top fifteenth of h1 holds the colour strip and the rest is the plot area; 10 * s plus
    // one tick-label height stay free at the bottom. Example: height 600, s 1, th 12 give h1 578,
    // a strip 38 high and an area 540 high.
    const wxRect area(rect.x, rect.y + h1 / 15, rect.width, h1 - h1 / 15);
    const PlotTransform t(area, 0, N, m, M);
    if (t.IsEmpty())
        return;

    if (!text_pass)
    {
        const wxImage strip = ColourStrip(first_curves);
        if (strip.IsOk())
            canvas.StretchImage(strip, wxRect(rect.x, rect.y, rect.width, h1 / 15));
        DrawESFAxes(canvas, area, shown, M, m, show_esf, show_lsf, false);
        const icolor_convert* const channel = CImageDocument::m_channel;
        const PlotPen other{plot_palette::kOtherCurve, s, PlotPenStyle::Solid};
        const PlotPen current_ca{plot_palette::kOtherCurve, 2 * s, PlotPenStyle::Solid};
        // At scale 1 the other ROIs' aberration curves are dotted; at larger scales they are
        // long-dashed.
        const PlotPen other_ca{plot_palette::kOtherCA, s, s == 1 ? PlotPenStyle::Dot : PlotPenStyle::LongDash};
        {
            // Curves for every ROI: drawn in one go.
            CPolylineBatch others(canvas);
            // The batch lives only inside these braces, which close before the shown ROI's curves
            // are drawn.
            for (unsigned i = 0; i < rois.size(); ++i)
            {
                // With a mean record, the ROI at index is left out of the other ROIs' curves.
                if (mean && i == index)
                    continue;
                if (show_esf)
                {
                    // Each ROI's chromatic aberration goes in before its ESF, both with the
                    // one-width pens.
                    DrawCACurve(rois[i], other_ca, m, M, others, area);
                    DrawESFCurve(rois[i], other, channel, m, M, others, area);
                }
                if (show_lsf)
                    DrawLSFCurve(rois[i], other, channel, m, M, others, area);
            }
        }
        if (show_esf)
        {
            // The shown ROI's aberration is twice as wide, and DrawESFCurves draws all its
            // channels with the current one on top.
            DrawCACurve(shown, current_ca, m, M, canvas, area);
            DrawESFCurves(shown, m, M, canvas, area);
        }
        if (show_lsf)
            DrawLSFCurves(shown, m, M, canvas, area);
        return;
    }

    // Each text where the plot puts it, or smaller, or not at all: never over another.
    CFittedTexts texts(canvas, rect);
    DrawESFAxes(texts, area, shown, M, m, show_esf, show_lsf, true);
    DrawProductName(texts, area);
    // The info block is anchored at 1 % of the bins and 97 % of the top of the scale, in the upper
    // left.
    texts.DrawBlock([&](PlotCanvas& on) { DrawInfoBlock(doc, shown, on, t.ToPoint(0.01 * N, 0.97 * M)); });
    // The legend stands at the world value 0.85, whatever the top of the scale.
    texts.DrawBlock([&](PlotCanvas& on) { DrawESFLegend(doc, shown, on, t.ToPoint(0.58 * N, 0.85)); });
    // The frame is drawn on the canvas itself rather than through the fitted texts.
    DrawPlotFrame(canvas, area);
}

void DrawESFAxes(PlotCanvas& canvas, const wxRect& area, const ROIData& shown, double M, double m, bool show_esf,
                 bool show_lsf, bool text_pass)
{
    // A ROI without curves gets neither grid nor labels.
    if (!shown.mp_chromatic)
        return;
    const CChromaticData& curves = *shown.mp_chromatic;
    const int s = CPlotBar::draw_scale;
    const double N = curves.m_count;
    const PlotTransform t(area, 0, N, m, M);
    if (t.IsEmpty())
        return;

    if (!text_pass)
    {
        // Grid lines every N/20 bins, one pixel of the -10..+10 range, and every 0.1 in y.
        DrawPlotGrid(canvas, t, N / 20, 0.1, N, 0, M);

        canvas.SelectPen({plot_palette::kFrame, s, PlotPenStyle::Solid});
        // Reference lines at the levels 0 and 1, and a vertical one at the edge, bin N/2, over the
        // whole scale.
        canvas.DrawLine(t.ToPoint(0, 1), t.ToPoint(N, 1));
        canvas.DrawLine(t.ToPoint(0, 0), t.ToPoint(N, 0));
        canvas.DrawLine(t.ToPoint(N / 2, m), t.ToPoint(N / 2, M));

        const icolor_convert* const channel = CImageDocument::m_channel;
        // m_rise is in per cent: 20 gives 0.2, and the markers then stand where the ESF reaches 20
        // % and 80 %.
        const double rise = CImageDocument::m_rise / 100.0;
        // GetESFPosition gives the level's position in pixels from the edge, which ESFWorldX turns
        // into a bin position.
        const double x1 = ESFWorldX(curves.GetESFPosition(rise, channel), N);
        const double x2 = ESFWorldX(curves.GetESFPosition(1 - rise, channel), N);
        canvas.SelectPen({plot_palette::kFrame, s, PlotPenStyle::DotDash});
        canvas.DrawLine(t.ToPoint(x1, 0), t.ToPoint(x1, 1));
        canvas.DrawLine(t.ToPoint(x2, 0), t.ToPoint(x2, 1));
        return;
    }

    DrawESFTicks(canvas, area);
    canvas.SelectFont(g_font_axis);
    // With both curves hidden there is no title.
    const char* title = show_esf ? (show_lsf ? "ESF, LSF" : "ESF") : (show_lsf ? "LSF" : nullptr);
    if (title)
        canvas.DrawRotatedText(title, wxPoint(t.ToX(0) + 3 * s, t.ToY(0) - 20 * s));
}

void DrawESFTicks(PlotCanvas& canvas, const wxRect& area)
{
    // The width of "0" is the sample width for the step and the label offsets.
    const TickLabelRow row = StartTickLabels(canvas, area, "0");
    const int tw = row.sample_width;
    const int step = ESFTickStep(tw, area.width);
    std::vector<TickLabel> between;
    // Labels run from step - 10 to below 10, each centred on area.x + width * (v + 10) / 20.
    // Example: step 5 gives -5, 0 and 5.
    for (int v = step - 10; v < 10; v += step)
        between.push_back({PlotText(FormatC("%d", v)),
                           wxPoint(static_cast<int>(area.x + (area.width * (v + 10)) / 20.0 - tw / 2), row.top)});
    // "10" stands 2 * tw from the right edge, the width of its two digits.
    DrawTickLabels(canvas, between, {"-10", wxPoint(area.x + 2, row.top)},
                   {"10", wxPoint(area.x + area.width - 1 - 2 * tw, row.top)});
}

int DrawESFLegend(const CImageDocument& doc, const ROIData& shown, PlotCanvas& canvas, const wxPoint& anchor)
{
    // Returns anchor.y unchanged, so a caller stacking blocks sees a legend of no height.
    if (!shown.mp_chromatic)
        return anchor.y;
    const std::shared_ptr<const CChromaticData>& curves = shown.mp_chromatic;
    const int s = CPlotBar::draw_scale;
    const double rise = CImageDocument::m_rise / 100.0;

    const wxString title =
        wxString("ESF ") + OrientationWord(shown) + ChannelName(CImageDocument::m_channel->m_channel);
    // r1 is the fixed 10 to 90 % rise distance per channel, r2 the one at the user's rise level.
    const wxString r1 = ChannelPixels([&](const icolor_convert* c) { return curves->GetRiseDistance(0.1, 0.9, c); });
    const wxString r2 =
        ChannelPixels([&](const icolor_convert* c) { return curves->GetRiseDistance(rise, 1 - rise, c); });
    const double pitch = doc.GetPixelPitch();
    // The variance is the current channel's LSF moment; the line l shows all three channels'
    // moments as stored.
    const double variance = CImageDocument::m_channel->FromTriple(&curves->m_lsf_moment);
    const wxString v = PlotText(LSFVarianceText(variance, pitch));
    const RGBTriple& moment = curves->m_lsf_moment;
    const wxString l = PlotText(FormatC("RGB(pix) = %.3f %.3f %.3f", moment.r, moment.g, moment.b));

    canvas.SelectTextStyle();
    canvas.SelectFont(g_font_caption);
    // The caption font's height is the step for every line, detail lines included.
    const int h = canvas.GetTextExtent("0").y;
    const int ax = anchor.x;
    int y = anchor.y;
    const auto line = [&](const wxString& text, const PlotFont& font, int indent) {
        canvas.SelectFont(font);
        canvas.DrawText(text, wxPoint(ax + indent, y));
        y += h;
    };
    canvas.DrawText(title, wxPoint(ax, y));
    y += h + 3 * s;
    line(doc.GetRiseText(curves), g_font_caption, 0);
    line(r1, g_font_detail, 6 * s);
    // At a rise of 10 the user's rise is the 10 to 90 % one already shown, so its two lines are
    // left out.
    if (CImageDocument::m_rise != 10)
    {
        line(doc.GetUserRiseText(curves), g_font_caption, 0);
        line(r2, g_font_detail, 6 * s);
    }
    line(doc.GetCAText(curves, shown.mp_edge), g_font_caption, 0);
    line(v, g_font_caption, 0);
    line(l, g_font_detail, 6 * s);
    return y;
}
