/*
 * Renders synthetic slanted-edge test images and gives the MTF that this rendering should measure.
 * SignedDistance places a point relative to the edge line, BlurredStep turns that distance into a
 * Gaussian-blurred level fraction, and PixelAverage averages it over the pixel aperture.
 * MakeSlantedEdge then maps the fraction to channel levels, adds seeded noise, clamps, applies
 * gamma and rounds. AnalyticMTF and AnalyticMTFCrossing give the expected response for comparison,
 * and RotateClockwise turns a finished image by quarter turns.
 */
#include "support/synthetic_edge.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace testsupport
{

namespace
{

double SignedDistance(const EdgeSpec& spec, double x, double y)
{
    // A negative centre means the image centre; with width 100 the pixel centres run from 0 to 99,
    // so cx is 49.5.
    const double cx = spec.centre_x < 0 ? (spec.width - 1) / 2.0 : spec.centre_x;
    const double cy = spec.centre_y < 0 ? (spec.height - 1) / 2.0 : spec.centre_y;
    const double a = spec.angle_deg * M_PI / 180.0;
    switch (spec.light_side)
    {
    case LightSide::Right:
        // The horizontal gap between the point and the line, times cos(a), is the perpendicular
        // distance; with a = 0 it is simply x - cx.
        return (x - cx - (y - cy) * std::tan(a)) * std::cos(a);
    case LightSide::Left:
        return -(x - cx - (y - cy) * std::tan(a)) * std::cos(a);
    case LightSide::Bottom:
        return (y - cy - (x - cx) * std::tan(a)) * std::cos(a);
    case LightSide::Top:
        return -(y - cy - (x - cx) * std::tan(a)) * std::cos(a);
    }
    // Reached only for a value outside the four enumerators.
    return 0.0;
}

} // namespace

double BlurredStep(double d, double sigma)
{
    // A sigma of zero or below gives a sharp step, which is exactly 0.5 on the edge itself.
    if (sigma <= 0.0)
        return d > 0.0 ? 1.0 : (d < 0.0 ? 0.0 : 0.5);
    // 0.5 * erfc(-d / (sigma * sqrt 2)) equals Phi(d / sigma); for example, d = sigma gives about
    // 0.841.
    return 0.5 * std::erfc(-d / (sigma * std::sqrt(2.0)));
}

double EdgeFraction(const EdgeSpec& spec, double x, double y)
{
    return BlurredStep(SignedDistance(spec, x, y), spec.sigma);
}

RGBImage MakeSlantedEdge(const EdgeSpec& spec)
{
    RGBImage image;
    image.width = spec.width;
    image.height = spec.height;
    image.pixels.resize(static_cast<size_t>(spec.width) * spec.height * 3);

    // The fixed seed makes the same spec render the same image. The distribution's spread must be
    // positive, so it takes 1 when noise is off, but it is then never drawn.
    std::mt19937 rng(spec.noise_seed);
    std::normal_distribution<double> noise(0.0, spec.noise_sigma > 0.0 ? spec.noise_sigma : 1.0);
    // Subsamples below 1 count as 1, so the pixel is read at its centre.
    const int n = std::max(1, spec.subsamples);

    for (int j = 0; j < spec.height; ++j)
    {
        for (int i = 0; i < spec.width; ++i)
        {
            const double fraction =
                PixelAverage(i, j, n, [&spec](double x, double y) { return EdgeFraction(spec, x, y); });

            uint8_t* out = &image.pixels[(static_cast<size_t>(j) * spec.width + i) * 3];
            for (int c = 0; c < 3; ++c)
            {
                double v = spec.dark[c] + (spec.light[c] - spec.dark[c]) * fraction;
                // Noise is added to the linear level, before the clamp and the gamma encoding.
                if (spec.noise_sigma > 0.0)
                    v += noise(rng);
                v = std::clamp(v, 0.0, 255.0);
                // For example, with gamma 2.2 a linear 40 is stored as 255 * (40 / 255)^(1 / 2.2),
                // about 110.
                if (spec.gamma != 1.0)
                    v = 255.0 * std::pow(v / 255.0, 1.0 / spec.gamma);
                out[c] = static_cast<uint8_t>(std::lround(v));
            }
        }
    }
    return image;
}

RGBImage RotateClockwise(const RGBImage& image, int quarter_turns)
{
    RGBImage turned = image;
    // The double modulo maps any integer to 0..3; for example, -1 becomes 3 clockwise turns.
    for (int t = 0; t < ((quarter_turns % 4) + 4) % 4; ++t)
    {
        // The copy lets the loop read the previous orientation while it overwrites turned, whose
        // byte count stays the same because width * height does not change.
        const RGBImage from = turned;
        turned.width = from.height;
        turned.height = from.width;
        // Clockwise: the new pixel (x, y) is the old pixel (y, old height - 1 - x).
        for (int y = 0; y < turned.height; ++y)
            for (int x = 0; x < turned.width; ++x)
                for (int c = 0; c < 3; ++c)
                    turned.pixels[(static_cast<size_t>(y) * turned.width + x) * 3 + c] =
                        from.at(y, from.height - 1 - x)[c];
    }
    return turned;
}

double AnalyticMTF(double sigma, double f)
{
    const double gauss = std::exp(-2.0 * M_PI * M_PI * sigma * sigma * f * f);
    // At f = 0 the sinc is taken as its limit 1, which avoids 0 / 0.
    const double aperture = f == 0.0 ? 1.0 : std::fabs(std::sin(M_PI * f) / (M_PI * f));
    return gauss * aperture;
}

double AnalyticMTFCrossing(double sigma, double level)
{
    // Both factors fall monotonically up to f = 1, so bisection finds the one crossing.
    double lo = 0.0, hi = 1.0;
    // The aperture factor is zero at f = 1, so any level above 0 lies between the two ends; 100
    // halvings shrink the interval below double precision.
    for (int k = 0; k < 100; ++k)
    {
        const double mid = 0.5 * (lo + hi);
        (AnalyticMTF(sigma, mid) > level ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace testsupport
