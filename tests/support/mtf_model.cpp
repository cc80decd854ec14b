#include "support/mtf_model.h"

#include "support/synthetic_edge.h"

#include <cmath>

namespace testsupport
{

double Sinc(double x) { return x == 0.0 ? 1.0 : std::sin(M_PI * x) / (M_PI * x); }

double ModelMTF(double f, double sigma, double angle, int interpolation, int difference, bool corrected, unsigned n)
{
    const double w = 40.0 / n;
    // Rows interpolated linearly at perpendicular distances: a triangle of one row pixel,
    // cos a wide across the edge. Binning by the distance along the row sees the blur
    // stretched by 1 / cos a and the edge moving by tan a across a pixel's height.
    const double construction = interpolation == 0 ? AnalyticMTF(sigma, f) * std::pow(Sinc(f * std::cos(angle)), 2)
                                                   : AnalyticMTF(sigma / std::cos(angle), f) *
                                                         Sinc(f * std::tan(angle));
    const double loss = difference == 0 ? Sinc(f * w) : Sinc(2 * f * w);
    double correction = 1.0;
    if (corrected)
    {
        const double x = (f * n + 1) * M_PI / (4.0 * n + 4.0);
        correction = difference == 0 ? x / std::sin(x) : 2 * x / std::sin(2 * x);
    }
    return construction * loss * correction;
}

double ModelCrossing(double level, double sigma, double angle, int interpolation, int difference, bool corrected,
                     unsigned n)
{
    double lo = 0.0, hi = 0.5;
    for (int k = 0; k < 60; ++k)
    {
        const double mid = 0.5 * (lo + hi);
        (ModelMTF(mid, sigma, angle, interpolation, difference, corrected, n) > level ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace testsupport
