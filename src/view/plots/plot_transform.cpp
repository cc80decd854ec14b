/*
 * Maps world values to pixels by one multiply and add per axis, worked out once in the
 * constructor; every result goes through RoundPixel. A transform that IsEmpty keeps zero scales
 * and offsets, so every point lands on pixel 0.
 */
#include "view/plots/plot_transform.h"

#include <cmath>

namespace
{

// Far beyond any device, small enough for every drawing call.
constexpr double kPixelLimit = 1 << 20;

bool IsUsableRange(double low, double high)
{
    // Equal ends would divide by zero in the constructor.
    return std::isfinite(low) && std::isfinite(high) && low != high;
}

} // namespace

PlotTransform::PlotTransform(const wxRect& rect, double x_min, double x_max, double y_min, double y_max)
    : m_rect(rect), m_x_min(x_min), m_y_min(y_min), m_x_max(x_max), m_y_max(y_max),
      m_empty(!IsUsableRange(x_min, x_max) || !IsUsableRange(y_min, y_max))
{
    if (m_empty)
        return;
    const double x = rect.x;
    const double y = rect.y;
    m_x_scale = rect.width / (x_max - x_min);
    // With rect x 10, width 100 and x 0 .. 1, the scale is 100 and the offset 10: x 0 maps to
    // pixel 10, x 0.5 to 60.
    m_x_offset = (x * x_max - (x + rect.width - 1) * x_min) / (x_max - x_min);
    m_y_scale = -rect.height / (y_max - y_min);
    // The y scale is negative, so y grows upwards. With rect y 0, height 100 and y 0 .. 1, the
    // offset is 99: y 0 maps to row 99.
    m_y_offset = ((y + rect.height - 1) * y_max - y * y_min) / (y_max - y_min);
}

int PlotTransform::ToX(double wx) const
{
    return RoundPixel(wx * m_x_scale + m_x_offset);
}

int PlotTransform::ToY(double wy) const
{
    return RoundPixel(wy * m_y_scale + m_y_offset);
}

int RoundPixel(double v)
{
    // The clamp keeps the cast to int in range.
    if (std::isnan(v) || v < -kPixelLimit)
        v = -kPixelLimit;
    else if (v > kPixelLimit)
        v = kPixelLimit;
    // Half away from zero: 2.5 gives 3, -2.5 gives -3.
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}
