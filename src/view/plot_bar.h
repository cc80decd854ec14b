#pragma once

#include "settings/plot_bar_values.h"

// The plot panes, with their stored settings.
class CPlotBar : public CPlotBarValues
{
};
