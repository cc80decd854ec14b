#include "engine/chromatic_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

void CChromaticData::SmoothESF(RGBTriple* esf, double sigma, unsigned count)
{
    if (count == 0)
        return;
    // Taps further out than the curve is long would only read its repeated end bins; the
    // comparison also keeps a sigma beyond any int from reaching the conversion.
    const int h = 3.0 * sigma < count ? static_cast<int>(3.0 * sigma) : static_cast<int>(count);
    std::vector<double> kernel(2 * h + 1);
    double sum = 0.0;
    for (int k = 0; k <= 2 * h; ++k)
    {
        const double d = k - h;
        kernel[k] = std::exp(-(d * d) / (2.0 * sigma * sigma)) / (sigma * std::sqrt(2.0 * M_PI));
        sum += kernel[k];
    }
    for (double& g : kernel)
        g /= sum;

    const int last = static_cast<int>(count) - 1;
    std::vector<RGBTriple> out(count);
    for (int i = 0; i <= last; ++i)
    {
        RGBTriple acc;
        for (int k = 0; k <= 2 * h; ++k)
        {
            const RGBTriple& v = esf[std::clamp(i - h + k, 0, last)];
            acc.r += kernel[k] * v.r;
            acc.g += kernel[k] * v.g;
            acc.b += kernel[k] * v.b;
        }
        out[i] = acc;
    }
    std::copy(out.begin(), out.end(), esf);
}
