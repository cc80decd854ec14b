/*
 * Compares images pixel by pixel on their RGB bytes within a per-channel tolerance. Each
 * comparison returns a GoogleTest assertion result, so a failure message says where and what
 * differs.
 */
#include "support/gui/image_compare.h"

#include <cstdlib>

namespace testsupport
{

namespace
{

// Only the three colour bytes are compared; an alpha channel plays no part.
bool Near(const unsigned char* a, const unsigned char* b, int tolerance)
{
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(int(a[channel]) - int(b[channel])) > tolerance)
            return false;
    return true;
}

std::string Describe(const unsigned char* rgb)
{
    return "(" + std::to_string(rgb[0]) + ", " + std::to_string(rgb[1]) + ", " + std::to_string(rgb[2]) + ")";
}

} // namespace

testing::AssertionResult ImagesMatch(const wxImage& actual, const wxImage& expected, int tolerance)
{
    if (!actual.IsOk() || !expected.IsOk())
        return testing::AssertionFailure() << "an image is not valid";
    if (actual.GetSize() != expected.GetSize())
        return testing::AssertionFailure() << "sizes differ: " << actual.GetWidth() << " x " << actual.GetHeight()
                                           << " against " << expected.GetWidth() << " x " << expected.GetHeight();
    const int width = actual.GetWidth();
    // The pixel count is computed in long so that width times height is not limited to int.
    const long pixels = long(width) * actual.GetHeight();
    long differing = 0;
    long first = -1;
    // Every differing pixel is counted, but only the first in row order is kept for the message.
    for (long i = 0; i < pixels; ++i)
    {
        if (Near(actual.GetData() + 3 * i, expected.GetData() + 3 * i, tolerance))
            continue;
        if (first < 0)
            first = i;
        ++differing;
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    // The first index becomes coordinates by the image width: with width 4, index 6 is (2, 1).
    return testing::AssertionFailure() << differing << " pixels differ by more than " << tolerance << "; the first at ("
                                       << first % width << ", " << first / width << ") holds "
                                       << Describe(actual.GetData() + 3 * first) << " against "
                                       << Describe(expected.GetData() + 3 * first);
}

testing::AssertionResult PixelIs(const wxImage& image, int x, int y, const wxColour& expected, int tolerance)
{
    // The bounds are checked before any data is read; x equal to the width is already outside.
    if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the image";
    // Three bytes per pixel in row order: in a 2-pixel-wide image, (1, 1) starts at byte 9.
    const unsigned char* pixel = image.GetData() + 3 * (long(y) * image.GetWidth() + x);
    const unsigned char wanted[3] = {expected.Red(), expected.Green(), expected.Blue()};
    if (Near(pixel, wanted, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") holds " << Describe(pixel) << ", expected "
                                       << Describe(wanted) << " within " << tolerance;
}

} // namespace testsupport
