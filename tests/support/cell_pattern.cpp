/*
 * Builds an RGB test image from a character grid, one 8 x 8 block per character, with black or
 * white pixels. An empty grid gives a 0 x 0 image. The width comes from the first row only.
 */
#include "support/cell_pattern.h"

namespace testsupport
{

RGBImage MakeCellPattern(const std::vector<std::string>& rows)
{
    constexpr int kBlock = 8;
    RGBImage image;
    image.width = rows.empty() ? 0 : static_cast<int>(rows[0].size()) * kBlock;
    image.height = static_cast<int>(rows.size()) * kBlock;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const char block = rows[y / kBlock][x / kBlock];
            // For an 'x' block, x % 8 of 4 to 7 is white: pixel 13 lies in block 1 at 5, so it is
            // white.
            const bool white = block == '.' || (block == 'x' && x % kBlock >= kBlock / 2);
            uint8_t* out = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 3];
            out[0] = out[1] = out[2] = white ? 255 : 0;
        }
    }
    return image;
}

} // namespace testsupport
