/*
 * Draws the MTF plot in one of two passes. The line pass draws the grid and reference lines, the
 * grey curves of the other ROIs batched together, and then the shown ROI's own curves on top. The
 * text pass sends every label through CFittedTexts so that no text covers another, and stacks the
 * information block and the MTF legend below one anchor. DrawMTFAxes and DrawMTFTicks are shared
 * by both passes, each pass taking only its own half.
 */
#include "view/plots/mtf_plot.h"

#include "document/figure_text.h"
#include "document/image_document.h"
#include "engine/color_convert.h"
#include "engine/frequency_bin.h"
#include "platform/c_format.h"
#include "settings/calculations_settings_values.h"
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

// "RGB(c/p) = r g b" of a query per colour channel; a level that a channel's MTF never falls
// to can leave its frequency without a value.
template <class Query>
wxString ChannelFrequencies(Query query)
{
    // The figures come in R, G, B order, and query is called once per channel.
    return PlotText("RGB(c/p) = " + FigureText("%.3f", query(&g_icolor_r)) + " " +
                    FigureText("%.3f", query(&g_icolor_g)) + " " + FigureText("%.3f", query(&g_icolor_b)));
}

} // namespace

void DrawMTFPlot(const CImageDocument& doc, const std::vector<ROIData>& rois, const ROIData* mean, unsigned index,
                 PlotCanvas& canvas, const wxRect& rect, bool text_pass, double P)
{
    // ShownROI clamps this local copy of index to the last ROI, so the skip test in the loop below
    // sees the clamped value.
    const ROIData* const shown_roi = ShownROI(rois, mean, index);
    if (!shown_roi)
        return;
    const ROIData& shown = *shown_roi;
    const int s = CPlotBar::draw_scale;

    canvas.SelectFont(g_font_tick);
    const int th = canvas.GetTextExtent("0.2").y;
    // The bottom strip holds the tick labels: 10·s plus one tick text height. For example, s = 2
    // and th = 30 take 50 pixels off the bottom.
    const wxRect area(rect.x, rect.y, rect.width, rect.height - (10 * s + th));
    // The x range comes from the first ROI even when another ROI is shown. ShownROI has already
    // checked that it has chromatic data.
    const double N = rois.front().mp_chromatic->m_count;
    const PlotTransform t(area, 0, N, 0, P);
    if (t.IsEmpty())
        return;

    if (!text_pass)
    {
        DrawMTFAxes(canvas, area, shown, false, P);
        const PlotPen grey{plot_palette::kOtherMTF, s, PlotPenStyle::Solid};
        {
            // One curve for every ROI: drawn in one go.
            CPolylineBatch others(canvas);
            // With mean data, the ROI at index is left out of the grey curves. Otherwise every ROI
            // gets a grey curve, and the shown one is then drawn over it in colour.
            for (unsigned i = 0; i < rois.size(); ++i)
                if (!(mean && i == index))
                    DrawMTFCurve(rois[i], grey, CImageDocument::m_channel, P, others, area);
        }
        // Drawn after the batch has been flushed at the end of its scope, so the coloured curves
        // lie on top of the grey ones.
        DrawMTFCurves(shown, P, canvas, area);
        return;
    }

    // Each text where the plot puts it, or smaller, or not at all: never over another.
    CFittedTexts texts(canvas, rect);
    DrawMTFAxes(texts, area, shown, true, P);
    DrawProductName(texts, area);
    // The legend starts at the block's left side, one empty line below it; at the block's own
    // place when the block has no room.
    const wxPoint anchor = t.ToPoint(0.51 * N, 0.97 * P);
    int legend_y = anchor.y;
    // The measuring runs also call this lambda and set legend_y. On failure it is therefore reset
    // to the anchor; on success the last call was the real draw.
    if (!texts.DrawBlock([&](PlotCanvas& on) { legend_y = DrawInfoBlock(doc, shown, on, anchor); }))
        legend_y = anchor.y;
    texts.DrawBlock([&](PlotCanvas& on) { DrawMTFLegend(doc, shown, on, wxPoint(anchor.x, legend_y)); });
    // The frame goes straight onto canvas, after the texts, so it is never left out.
    DrawPlotFrame(canvas, area);
}

void DrawMTFAxes(PlotCanvas& canvas, const wxRect& area, const ROIData& shown, bool text_pass, double P)
{
    // Without chromatic data, or with zero bins, there is no axis to scale.
    if (!shown.mp_chromatic || shown.mp_chromatic->m_count == 0)
        return;
    const CChromaticData& curves = *shown.mp_chromatic;
    const int s = CPlotBar::draw_scale;
    const unsigned count = curves.m_count;
    const double N = count;
    const PlotTransform t(area, 0, N, 0, P);
    if (t.IsEmpty())
        return;
    const icolor_convert* const channel = CImageDocument::m_channel;

    if (!text_pass)
    {
        // There is a vertical grid line every N/20 bins, which is 0.05 cycle per pixel, and a
        // horizontal one every 0.1 of MTF.
        DrawPlotGrid(canvas, t, N / 20, 0.1, N, 0, P);

        canvas.SelectPen({plot_palette::kFrame, s, PlotPenStyle::Solid});
        // The line at MTF 1, then the Nyquist line at N/2, which is half a cycle per pixel.
        canvas.DrawLine(t.ToPoint(0, 1), t.ToPoint(N, 1));
        canvas.DrawLine(t.ToPoint(N / 2, 0), t.ToPoint(N / 2, P));

        canvas.SelectPen({plot_palette::kFrame, s, PlotPenStyle::Dot});
        // The level is stored in percent, so 50 becomes 0.5. The frequency f is in cycles per
        // pixel, and N·f turns it into bins.
        const double level = CImageDocument::m_level / 100.0;
        const double f = curves.GetMTFFrequency(level, channel);
        canvas.DrawLine(t.ToPoint(N * f, 0), t.ToPoint(N * f, P));
        canvas.DrawLine(t.ToPoint(0, level), t.ToPoint(N, level));

        canvas.SelectPen({plot_palette::kFrame, s, PlotPenStyle::DotDash});
        const double cpp = CImageDocument::m_cpp;
        // The cross-hair at the user frequency m_cpp: the channel turns the MTF triple of that
        // frequency's bin into one value v.
        const double v = channel->FromTriple(&curves.m_mtf[FrequencyBin(cpp, count)]);
        canvas.DrawLine(t.ToPoint(N * cpp, 0), t.ToPoint(N * cpp, P));
        canvas.DrawLine(t.ToPoint(0, v), t.ToPoint(N, v));
        return;
    }

    DrawMTFTicks(canvas, area);
    canvas.SelectFont(g_font_nyquist);
    const int h0 = canvas.GetTextExtent("0").y;
    // Placed left of the Nyquist line by one text height plus 3·s, and 15·s above the bottom of
    // the area.
    canvas.DrawRotatedText("Nyquist", wxPoint(t.ToX(N / 2) - 3 * s - h0, t.ToY(0) - 15 * s));
    canvas.SelectFont(g_font_axis);
    canvas.DrawRotatedText("MTF (SFR)", wxPoint(t.ToX(0) + 3 * s, t.ToY(0) - 10 * s));
}

void DrawMTFTicks(PlotCanvas& canvas, const wxRect& area)
{
    const TickLabelRow row = StartTickLabels(canvas, area, "0.2");
    const int tw = row.sample_width;
    // The step depends on the sample label's width against the area width, so a narrow plot gets
    // fewer labels.
    const double step = MTFTickStep(tw, area.width);
    std::vector<TickLabel> between;
    // Stopping below 0.95 leaves the right end to the "1" label. For example, a step of 0.2 gives
    // 0.2, 0.4, 0.6 and 0.8, and at a width of 1000 with tw = 30 the label 0.2 starts at area.x +
    // 185.
    for (double v = step; v < 0.95; v += step)
        between.push_back(
            {PlotText(FormatC("%.1f", v)), wxPoint(static_cast<int>(area.x + area.width * v - tw / 2), row.top)});
    // DrawTickLabels drops any middle label that meets either end label.
    DrawTickLabels(canvas, between, {"0", wxPoint(area.x + 2, row.top)},
                   {"1", wxPoint(area.x + area.width - 1 - tw / 2, row.top)});
}

int DrawMTFLegend(const CImageDocument& doc, const ROIData& shown, PlotCanvas& canvas, const wxPoint& anchor)
{
    // Without chromatic data nothing is drawn and the anchor's y comes back unchanged.
    if (!shown.mp_chromatic)
        return anchor.y;
    const std::shared_ptr<const CChromaticData>& curves = shown.mp_chromatic;
    const int s = CPlotBar::draw_scale;
    const double default_level = CCalculationsSettingsValues::DefaultMTF / 100.0;
    const double user_level = CImageDocument::m_level / 100.0;

    const wxString title =
        wxString("MTF ") + OrientationWord(shown) + ChannelName(CImageDocument::m_channel->m_channel);
    const wxString d1 =
        ChannelFrequencies([&](const icolor_convert* c) { return curves->GetMTFFrequency(default_level, c); });
    const wxString d2 =
        ChannelFrequencies([&](const icolor_convert* c) { return curves->GetMTFFrequency(user_level, c); });
    const wxString d3 =
        ChannelFrequencies([&](const icolor_convert* c) { return curves->GetMTFPFrequency(default_level, c); });

    canvas.SelectTextStyle();
    canvas.SelectFont(g_font_caption);
    const int h = canvas.GetTextExtent("0").y;
    const int ax = anchor.x;
    int y = anchor.y;
    // A caption line and its channel line below it, indented.
    const auto pair = [&](const wxString& caption, const wxString& channels) {
        canvas.SelectFont(g_font_caption);
        canvas.DrawText(caption, wxPoint(ax, y));
        y += h;
        canvas.SelectFont(g_font_detail);
        canvas.DrawText(channels, wxPoint(ax + 6 * s, y));
        y += h;
    };
    canvas.DrawText(title, wxPoint(ax, y));
    // The title takes one line plus a 3·s gap, and each pair takes two lines. With h = 12, s = 1
    // and the user level equal to the default, the result is anchor.y + 63.
    y += h + 3 * s;
    pair(doc.GetMTFText(curves), d1);
    // The user level gets its own pair only when it differs from the default, since it would
    // otherwise repeat the first pair.
    if (CCalculationsSettingsValues::DefaultMTF != CImageDocument::m_level)
        pair(doc.GetMTFLevelText(curves), d2);
    pair(doc.GetMTFPText(curves), d3);
    return y;
}
