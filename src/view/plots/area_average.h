#pragma once

#include <wx/image.h>

#include <cstddef>

// Pixels to read: rows of `stride` bytes, `pixel_bytes` bytes a pixel, the colour bytes of a
// pixel at the offsets red, green and blue.
struct PixelSource
{
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    int pixel_bytes = 3;
    int red = 0;
    int green = 1;
    int blue = 2;
};

// Resamples source onto all of target (an RGB image of any size): each target pixel takes
// the average of the source area it covers, weighted by the share of each source pixel, and
// rounded to the nearest level. A shrink by a whole factor averages square blocks; equal sizes
// copy. Does nothing when either has no pixels.
void AreaAverage(const PixelSource& source, wxImage& target);

// The pixels of an RGB image.
PixelSource PixelsOf(const wxImage& image);
