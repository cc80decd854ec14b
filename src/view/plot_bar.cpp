/*
 * Defaults of the plot panes' stored display settings: drawing scale 1, ESF shown, LSF hidden.
 */
#include "view/plot_bar.h"

int CPlotBar::draw_scale = 1;
bool CPlotBar::show_esf = true;
bool CPlotBar::show_lsf = false;
