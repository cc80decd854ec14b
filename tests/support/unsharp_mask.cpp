/*
 * Sharpens an image with an unsharp mask. Gaussian taps are built once and applied over a double
 * copy of all bytes, first along rows and then along columns. The difference from the blur is
 * scaled and added back. Each pass keeps the three interleaved channels apart and repeats the
 * border pixels.
 */
#include "support/unsharp_mask.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace testsupport
{

namespace
{

// The taps of a Gaussian of sigma pixels out to 3 sigma, summing to 1.
std::vector<double> GaussianTaps(double sigma)
{
    // The half-width reaches 3 sigma rounded up; sigma 1 gives h = 3, which is 7 taps.
    const int h = static_cast<int>(std::ceil(3.0 * sigma));
    std::vector<double> taps(2 * h + 1);
    double sum = 0.0;
    for (int k = -h; k <= h; ++k)
        sum += taps[k + h] = std::exp(-k * k / (2.0 * sigma * sigma));
    // Dividing by the sum makes the taps total 1, so a flat area blurs to itself and is left
    // unchanged by the mask.
    for (double& tap : taps)
        tap /= sum;
    return taps;
}

// One pass of the blur, along the rows or along the columns, over the values of w x h pixels.
std::vector<double> BlurPass(const std::vector<double>& in, int w, int h, const std::vector<double>& taps, bool along_x)
{
    const int half = static_cast<int>(taps.size() / 2);
    std::vector<double> out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                double sum = 0.0;
                for (int k = -half; k <= half; ++k)
                {
                    // Clamping the index repeats the border pixel for taps that fall outside the
                    // image.
                    const int xs = along_x ? std::clamp(x + k, 0, w - 1) : x;
                    const int ys = along_x ? y : std::clamp(y + k, 0, h - 1);
                    sum += taps[k + half] * in[(static_cast<size_t>(ys) * w + xs) * 3 + c];
                }
                out[(static_cast<size_t>(y) * w + x) * 3 + c] = sum;
            }
    return out;
}

} // namespace

RGBImage UnsharpMask(const RGBImage& image, double radius, double amount)
{
    const std::vector<double> taps = GaussianTaps(radius);
    const std::vector<double> values(image.pixels.begin(), image.pixels.end());
    const std::vector<double> blurred =
        BlurPass(BlurPass(values, image.width, image.height, taps, true), image.width, image.height, taps, false);
    RGBImage sharpened = image;
    for (size_t i = 0; i < values.size(); ++i)
    {
        // For example, v = 200 with a blurred 180 and amount 1 gives 220; values beyond 0..255 are
        // clipped.
        const double v = values[i] + amount * (values[i] - blurred[i]);
        sharpened.pixels[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    }
    return sharpened;
}

} // namespace testsupport
