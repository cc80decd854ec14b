/*
 * Holds the drawing helpers shared by the plots: the grid and the frame, the product name at the
 * right edge, the information block, the choice of the shown ROI, the tick label rows, and the
 * channel and orientation words. Every size is multiplied by CPlotBar::draw_scale, which
 * SetupPlotFonts sets, so the helpers expect the fonts to have been set up for the current pass
 * first.
 */
#include "view/plots/plot_primitives.h"

#include "document/image_document.h"
#include "platform/c_format.h"
#include "settings/calculations_settings_values.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_fonts.h"
#include "view/plots/plot_palette.h"
#include "view/plots/text_box_canvas.h"

#include <algorithm>
#include <cmath>

namespace
{

const EdgeGlobalData& EdgeOf(const ROIData& roi)
{
    // An ROI without an edge record reads as a default-constructed one, so the information block
    // and the orientation word can still be drawn.
    static const EdgeGlobalData no_edge{};
    return roi.mp_edge ? *roi.mp_edge : no_edge;
}

bool IsUsableStep(double step, double from, double to)
{
    // Rejects zero, negative and non-finite steps and non-finite bounds, any of which would keep
    // the grid loops below from ending.
    return step > 0 && std::isfinite(step) && std::isfinite(from) && std::isfinite(to);
}

} // namespace

void DrawPlotGrid(PlotCanvas& canvas, const PlotTransform& t, double x_step, double y_step, double x_max,
                  double y_min, double y_max)
{
    const int s = CPlotBar::draw_scale;
    canvas.SelectPen({plot_palette::kGrid, s, PlotPenStyle::Solid});
    // Horizontal lines run from y_min up to, but not including, y_max.
    if (IsUsableStep(y_step, y_min, y_max) && std::isfinite(x_max))
        for (double y = y_min; y < y_max; y += y_step)
            canvas.DrawLine(t.ToPoint(0, y), t.ToPoint(x_max, y));
    // The +1 keeps a line at x_max even when the running sum lands slightly above it. For example,
    // N = 100 with a step of 5 draws lines at 0 through 100 and stops at 105.
    if (IsUsableStep(x_step, 0, x_max) && std::isfinite(y_min) && std::isfinite(y_max))
        for (double x = 0; x <= x_max + 1; x += x_step)
            canvas.DrawLine(t.ToPoint(x, y_min), t.ToPoint(x, y_max));
}

void DrawPlotFrame(PlotCanvas& canvas, const wxRect& rect)
{
    canvas.SelectPen({plot_palette::kFrame, CPlotBar::draw_scale, PlotPenStyle::Solid});
    const wxPoint top_left(rect.x, rect.y);
    // The far corners use width − 1 and height − 1, so the frame stays on the rectangle's last
    // column and row.
    const wxPoint top_right(rect.x + rect.width - 1, rect.y);
    const wxPoint bottom_right(rect.x + rect.width - 1, rect.y + rect.height - 1);
    const wxPoint bottom_left(rect.x, rect.y + rect.height - 1);
    canvas.DrawLine(top_left, top_right);
    canvas.DrawLine(top_right, bottom_right);
    canvas.DrawLine(bottom_right, bottom_left);
    canvas.DrawLine(bottom_left, top_left);
}

namespace
{

const char* const kSpacedProductName = " Veltrane ";

} // namespace

void DrawProductName(PlotCanvas& canvas, const wxRect& rect)
{
    canvas.SelectFont(g_font_detail);
    // The extent of the name padded with one space on each side is used. Its height sets how far
    // the turned text sits left of the right edge, and its width sets its starting y, so the text
    // reads upward to about one space below the top.
    const wxSize spaced = canvas.GetTextExtent(kSpacedProductName);
    canvas.DrawRotatedText("Veltrane",
                           wxPoint(rect.x + rect.width - 1 - 3 * CPlotBar::draw_scale - spaced.y, rect.y + spaced.x));
}

int DrawInfoBlock(const CImageDocument& doc, const ROIData& roi, PlotCanvas& canvas, const wxPoint& anchor)
{
    const int s = CPlotBar::draw_scale;
    const EdgeGlobalData& edge = EdgeOf(roi);
    char letters[3];
    GetROIPositionLetters(edge.m_pos_x, edge.m_pos_y, letters);

    // With mean data, the ROI line becomes "(mean data)" and the position line is empty. An empty
    // text takes no room on a fitted canvas.
    const bool mean = CImageDocument::m_use_mean_data;
    const wxString line_a = mean ? wxString("(mean data)")
                                 : PlotText(FormatC("ROI %dx%d(%s) %s", edge.m_right - edge.m_left + 1,
                                                edge.m_bottom - edge.m_top + 1, letters,
                                                edge.m_vertical_edge ? "H" : "V"));
    const wxString line_b = mean ? wxString()
                                 : PlotText(FormatC("pos %dx%d, %.1f%% fc", static_cast<int>(edge.m_edge_start[0]),
                                                static_cast<int>(edge.m_edge_start[1]),
                                                edge.m_center_dist_rel * 100));
    const wxString line_c = PlotText(FormatC("gamma = %.3g", CCalculationsSettingsValues::DefaultGamma));

    canvas.SelectTextStyle();
    canvas.SelectFont(g_font_caption);
    // One caption height h is the line pitch for every line, the detail lines included.
    const int h = canvas.GetTextExtent("0").y;
    const int ax = anchor.x;
    const int ay = anchor.y;
    canvas.DrawText(doc.GetDisplayName(), wxPoint(ax, ay));
    canvas.DrawText(line_a, wxPoint(ax, ay + h + 3 * s));
    canvas.SelectFont(g_font_detail);
    canvas.DrawText(line_b, wxPoint(ax + 6 * s, ay + 2 * h + 6 * s));
    canvas.DrawText(doc.GetEdgeInfoText(), wxPoint(ax + 6 * s, ay + 3 * h + 6 * s));
    canvas.SelectFont(g_font_caption);
    canvas.DrawText(line_c, wxPoint(ax, ay + 4 * h + 6 * s));
    canvas.SelectFont(g_font_detail);
    canvas.DrawText(CCalculationsSettingsValues::settings_code, wxPoint(ax + 6 * s, ay + 5 * h + 9 * s));
    canvas.SelectFont(g_font_caption);
    // The settings code line ends at 6h + 9·s, so the returned y leaves one empty line below it.
    // The caption font is left selected.
    return ay + 7 * h + 9 * s;
}

const ROIData* ShownROI(const std::vector<ROIData>& rois, const ROIData* mean, unsigned& index)
{
    // Returns null when there are no ROIs or when the first one lacks chromatic data, because the
    // plots take their x range from it.
    if (rois.empty() || !rois.front().mp_chromatic)
        return nullptr;
    // The index is clamped in place. For example, an index of 5 with 3 ROIs becomes 2.
    index = std::min<unsigned>(index, rois.size() - 1);
    // The mean record takes precedence over the indexed ROI, and null comes back when the chosen
    // record lacks chromatic data.
    const ROIData* shown = mean ? mean : &rois[index];
    return shown->mp_chromatic ? shown : nullptr;
}

TickLabelRow StartTickLabels(PlotCanvas& canvas, const wxRect& area, const wxString& sample)
{
    canvas.SelectFont(g_font_tick);
    const int width = canvas.GetTextExtent(sample).x;
    canvas.SelectPen({plot_palette::kTickPen, 1, PlotPenStyle::Solid});
    // The row starts 5·s below the area's last pixel row. The pen is width 1 whatever the scale.
    return {width, area.y + area.height - 1 + 5 * CPlotBar::draw_scale};
}

void DrawTickLabels(PlotCanvas& canvas, const std::vector<TickLabel>& between, const TickLabel& first,
                    const TickLabel& last)
{
    const wxRect first_box = TextBox(canvas, first.text, first.at);
    const wxRect last_box = TextBox(canvas, last.text, last.at);
    for (const TickLabel& label : between)
    {
        const wxRect box = TextBox(canvas, label.text, label.at);
        // A middle label is drawn only when its box meets neither end label's box. The two end
        // labels are always drawn, after all the others.
        if (!box.Intersects(first_box) && !box.Intersects(last_box))
            canvas.DrawText(label.text, label.at);
    }
    canvas.DrawText(first.text, first.at);
    canvas.DrawText(last.text, last.at);
}

const char* ChannelName(int channel)
{
    static const char* const names[] = {"(R channel)", "(G channel)", "(B channel)", "(Y channel)"};
    // Any channel outside 0 to 3 gets the Y name.
    return channel >= 0 && channel < 4 ? names[channel] : names[3];
}

const char* OrientationWord(const ROIData& roi)
{
    return EdgeOf(roi).m_vertical_edge ? "Horizontal " : "Vertical ";
}
