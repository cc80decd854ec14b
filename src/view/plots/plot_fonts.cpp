/*
 * Keeps the five global plot fonts in step with the draw scale and the stored font size.
 * SetupPlotFonts must run before each pass. CSmallerPlotFonts swaps the stored size for its
 * lifetime and rebuilds the fonts both ways.
 */
#include "view/plots/plot_fonts.h"

#include "view/plots/plot_bar.h"

#include <algorithm>

PlotFont g_font_tick;
PlotFont g_font_axis;
PlotFont g_font_caption;
PlotFont g_font_detail;
PlotFont g_font_nyquist;

double PlotFontFactor(int font_size)
{
    static const double factors[] = {0.7, 0.8, 1.0, 1.2};
    return factors[std::clamp(font_size, 0, 3)];
}

int PlotFontPointSize(int base, int scale, int font_size)
{
    // For example, base 12 at scale 2 in Small gives 2 × 12 × 0.8 = 19.2, which becomes 19.
    return static_cast<int>(scale * base * PlotFontFactor(font_size));
}

void SetupPlotFonts(int scale)
{
    CPlotBar::draw_scale = scale;
    const int size = CPlotBar::font_size;
    g_font_tick = {PlotFontPointSize(12, scale, size), false, false};
    g_font_axis = {PlotFontPointSize(12, scale, size), true, true};
    g_font_caption = {PlotFontPointSize(10, scale, size), false, true};
    g_font_detail = {PlotFontPointSize(8, scale, size), false, false};
    g_font_nyquist = {PlotFontPointSize(8, scale, size), false, true};
}

// The stored size is saved before it is overwritten, so that the destructor can restore it.
CSmallerPlotFonts::CSmallerPlotFonts(int font_size) : m_font_size(CPlotBar::font_size)
{
    CPlotBar::font_size = font_size;
    SetupPlotFonts(CPlotBar::draw_scale);
}

CSmallerPlotFonts::~CSmallerPlotFonts()
{
    CPlotBar::font_size = m_font_size;
    SetupPlotFonts(CPlotBar::draw_scale);
}
