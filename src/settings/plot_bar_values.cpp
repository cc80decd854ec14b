/*
 * Initial plot settings: 2x supersampling and font index 2, Normal.
 */
#include "settings/plot_bar_values.h"

int CPlotBarValues::antialiasing_scale = 2;
int CPlotBarValues::font_size = 2;
