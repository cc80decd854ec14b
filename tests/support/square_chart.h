#pragma once

#include "support/synthetic_edge.h"

#include <vector>

namespace testsupport
{

// A dark square turned by angle_deg about its centre (clockwise on screen, y pointing down).
struct TiltedSquare
{
    double centre_x = 0.0;
    double centre_y = 0.0;
    double side = 100.0;
    double angle_deg = 5.0;
};

// Which side of a square, named as it lies when the square is not turned.
enum class SquareSide
{
    Left,
    Right,
    Top,
    Bottom
};

// Dark squares on a light ground, every square edge blurred like a synthetic edge: a point
// at depth d inside a square (its signed distance to the nearest side, negative outside) has
// the level light - (light - dark) * Phi(d / sigma). Pixels near an edge average
// subsamples x subsamples points over the pixel aperture; subsamples 1 reads each pixel at
// its centre only, which is cheap enough for charts of tens of megapixels.
struct ChartLayout
{
    int width = 640;
    int height = 480;
    std::vector<TiltedSquare> squares;
    double dark = 40.0;   // linear grey levels 0..255
    double light = 200.0;
    double sigma = 1.0;
    int subsamples = 8;
};

// Signed distance from (x, y) to the square's nearest side line, positive inside.
double SquareDepth(const TiltedSquare& square, double x, double y);

// Signed distance from (x, y) to the line of one side, positive on the square's side of it.
double SideDepth(const TiltedSquare& square, SquareSide side, double x, double y);

// Renders the chart, rounding each level to the nearest byte (grey: R = G = B).
RGBImage MakeSquareChart(const ChartLayout& layout);

} // namespace testsupport
