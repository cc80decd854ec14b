#pragma once

#include "view/plots/plot_canvas.h"

// The five plot fonts, rebuilt by SetupPlotFonts before every pass.
extern PlotFont g_font_tick;     // tick labels; its height sets the label strip under the plots
extern PlotFont g_font_axis;     // the turned axis titles
extern PlotFont g_font_caption;  // caption lines of the information block, legends, statistics
extern PlotFont g_font_detail;   // detail lines, the product name, the distance legend, millimetres
extern PlotFont g_font_nyquist;  // the "Nyquist" label

// The size factor of a font size index 0 to 3 (Tiny, Small, Normal, Big); an index outside
// that range counts as the nearest end.
double PlotFontFactor(int font_size);

// Points of a font of base size `base` at a draw scale: scale x base x factor, truncated.
int PlotFontPointSize(int base, int scale, int font_size);

// Sets CPlotBar::draw_scale to scale and rebuilds the five fonts for it and the stored font size.
void SetupPlotFonts(int scale);

// The five fonts rebuilt for another font size at the current draw scale while it lives, for a
// block of text that has no room in the chosen size; the fonts of the chosen size after.
class CSmallerPlotFonts
{
public:
    explicit CSmallerPlotFonts(int font_size);
    ~CSmallerPlotFonts();
    CSmallerPlotFonts(const CSmallerPlotFonts&) = delete;
    CSmallerPlotFonts& operator=(const CSmallerPlotFonts&) = delete;

private:
    int m_font_size;
};
