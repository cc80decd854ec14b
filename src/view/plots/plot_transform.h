#pragma once

#include <wx/gdicmn.h>

// Maps world coordinates of one plot area onto pixels of its device context: x from m_x_min at
// the area's left to m_x_max at its right, y from m_y_min at the bottom to m_y_max at the top.
class PlotTransform
{
public:
    PlotTransform(const wxRect& rect, double x_min, double x_max, double y_min, double y_max);

    // A range whose ends coincide (or are not finite) maps nothing: its plot draws nothing.
    bool IsEmpty() const { return m_empty; }

    // Each pixel is rounded half away from zero. Values that are not finite, or far off any
    // device, are clamped first, a NaN off the top-left.
    wxPoint ToPoint(double wx, double wy) const { return wxPoint(ToX(wx), ToY(wy)); }
    int ToX(double wx) const;
    int ToY(double wy) const;

    wxRect m_rect;
    double m_x_min;
    double m_y_min;
    double m_x_max;
    double m_y_max;
    double m_x_scale = 0.0;
    double m_x_offset = 0.0;
    double m_y_scale = 0.0;
    double m_y_offset = 0.0;

private:
    bool m_empty;
};

// Rounds a pixel coordinate half away from zero, clamped to a million pixels either way
// (NaN to the negative end).
int RoundPixel(double v);
