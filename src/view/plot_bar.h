#pragma once

// The plot panes (their stored settings, under "Plot").
class CPlotBar
{
public:
    static int antialiasing_scale; // supersampling factor of the plots: 1, 2 or 4
    static int font_size;          // plot font size index 0 to 3 (Tiny, Small, Normal, Big)
};
