#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport
{

// An 8-bit RGB image as the engine reads it: R, G, B bytes, rows top to bottom.
struct RGBImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    const uint8_t* data() const { return pixels.data(); }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 3]; }
};

enum class LightSide
{
    Right,
    Bottom,
    Left,
    Top
};

// A straight edge between a dark and a light area, blurred by a Gaussian point
// spread of sigma pixels and integrated over the square pixel aperture.
//
// Pixel (i, j) is the unit square centred on (i, j). For a light side Right or Left
// the edge is the line x = centre_x + (y - centre_y) * tan(angle); for Bottom or Top
// it is y = centre_y + (x - centre_x) * tan(angle). A point at signed distance d from
// the edge (positive towards the light side) has the level dark + (light - dark) * Phi(d / sigma),
// Phi the normal CDF; each pixel averages subsamples x subsamples such points.
struct EdgeSpec
{
    int width = 100;
    int height = 60;
    double angle_deg = 5.0;
    LightSide light_side = LightSide::Right;
    std::array<double, 3> dark = {40.0, 40.0, 40.0};     // linear levels 0..255 per channel
    std::array<double, 3> light = {200.0, 200.0, 200.0};
    double sigma = 1.0;                                   // 0: a sharp step, only the aperture blurs
    double centre_x = -1.0;                               // negative: the image centre
    double centre_y = -1.0;
    int subsamples = 16;
    double noise_sigma = 0.0;                             // Gaussian noise added to linear levels
    unsigned noise_seed = 1;
    double gamma = 1.0;                                   // stored value = 255 * (v / 255)^(1 / gamma)
};

// Linear level fraction (0 dark .. 1 light) of a step blurred by a Gaussian of sigma
// pixels, at signed distance d from it (positive towards the light side); sigma 0 is a sharp step.
double BlurredStep(double d, double sigma);

// Mean of f(x, y) over n x n points spread evenly over the unit square of pixel (i, j):
// the pixel aperture.
template <class F>
double PixelAverage(int i, int j, int n, F f)
{
    double sum = 0.0;
    for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx)
            sum += f(i - 0.5 + (sx + 0.5) / n, j - 0.5 + (sy + 0.5) / n);
    return sum / (n * n);
}

// Linear level fraction (0 dark .. 1 light) of the edge at one point.
double EdgeFraction(const EdgeSpec& spec, double x, double y);

// Renders the edge, rounding each value to the nearest byte.
RGBImage MakeSlantedEdge(const EdgeSpec& spec);

// The image turned clockwise by quarter_turns quarter turns (any integer), pixel for pixel.
RGBImage RotateClockwise(const RGBImage& image, int quarter_turns);

// MTF of the rendered system at f cycles per pixel: the Gaussian's
// exp(-2 pi^2 sigma^2 f^2) times the square aperture's |sin(pi f) / (pi f)|.
double AnalyticMTF(double sigma, double f);

// Frequency in cycles per pixel where AnalyticMTF falls to the given level (0..1).
double AnalyticMTFCrossing(double sigma, double level);

} // namespace testsupport
