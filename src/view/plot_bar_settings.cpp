/*
 * Defaults of the plot panes' antialiasing scale and font size.
 */
#include "view/plot_bar.h"

int CPlotBar::antialiasing_scale = 2;
int CPlotBar::font_size = 2;
