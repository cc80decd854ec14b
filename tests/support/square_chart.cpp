#include "support/square_chart.h"

#include <algorithm>
#include <cmath>

namespace testsupport
{

namespace
{

// The point in the square's own frame: s along its top side, t along its left side.
void SquareFrame(const TiltedSquare& square, double x, double y, double& s, double& t)
{
    const double a = square.angle_deg * M_PI / 180.0;
    const double dx = x - square.centre_x;
    const double dy = y - square.centre_y;
    s = dx * std::cos(a) + dy * std::sin(a);
    t = -dx * std::sin(a) + dy * std::cos(a);
}

uint8_t ToByte(double level)
{
    return static_cast<uint8_t>(std::lround(std::clamp(level, 0.0, 255.0)));
}

// Renders one square into the box around it where its blur reaches, keeping the darker
// level where squares come close.
void RenderSquare(const ChartLayout& layout, const TiltedSquare& square, RGBImage& image)
{
    // Beyond this depth the whole pixel aperture is more than six sigma from every side,
    // so reading the pixel centre alone rounds to the same byte.
    const double far = 0.75 + 6.0 * layout.sigma;
    const double a = square.angle_deg * M_PI / 180.0;
    const double reach = 0.5 * square.side * (std::fabs(std::cos(a)) + std::fabs(std::sin(a))) + far + 1.0;
    const int x0 = std::max(0, static_cast<int>(std::floor(square.centre_x - reach)));
    const int x1 = std::min(layout.width - 1, static_cast<int>(std::ceil(square.centre_x + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(square.centre_y - reach)));
    const int y1 = std::min(layout.height - 1, static_cast<int>(std::ceil(square.centre_y + reach)));
    const auto darkness = [&](double x, double y) { return BlurredStep(SquareDepth(square, x, y), layout.sigma); };

#pragma omp parallel for schedule(static)
    for (int j = y0; j <= y1; ++j)
    {
        for (int i = x0; i <= x1; ++i)
        {
            const bool near_edge = std::fabs(SquareDepth(square, i, j)) < far;
            const double fraction =
                layout.subsamples > 1 && near_edge ? PixelAverage(i, j, layout.subsamples, darkness) : darkness(i, j);
            const uint8_t level = ToByte(layout.light - (layout.light - layout.dark) * fraction);
            uint8_t* out = &image.pixels[(static_cast<size_t>(j) * layout.width + i) * 3];
            for (int c = 0; c < 3; ++c)
                out[c] = std::min(out[c], level);
        }
    }
}

} // namespace

double SideDepth(const TiltedSquare& square, SquareSide side, double x, double y)
{
    double s, t;
    SquareFrame(square, x, y, s, t);
    const double half = 0.5 * square.side;
    switch (side)
    {
    case SquareSide::Left:
        return half + s;
    case SquareSide::Right:
        return half - s;
    case SquareSide::Top:
        return half + t;
    case SquareSide::Bottom:
        return half - t;
    }
    return 0.0;
}

double SquareDepth(const TiltedSquare& square, double x, double y)
{
    double s, t;
    SquareFrame(square, x, y, s, t);
    return 0.5 * square.side - std::max(std::fabs(s), std::fabs(t));
}

RGBImage MakeSquareChart(const ChartLayout& layout)
{
    RGBImage image;
    image.width = layout.width;
    image.height = layout.height;
    image.pixels.assign(static_cast<size_t>(layout.width) * layout.height * 3, ToByte(layout.light));
    for (const TiltedSquare& square : layout.squares)
        RenderSquare(layout, square, image);
    return image;
}

} // namespace testsupport
