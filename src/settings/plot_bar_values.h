#pragma once

// The stored settings of the plot panes (under "Plot"), the data of CPlotBar.
class CPlotBarValues
{
public:
    static int antialiasing_scale; // supersampling factor of the plots: 1, 2 or 4
    static int font_size;          // plot font size index 0 to 3 (Tiny, Small, Normal, Big)
};
