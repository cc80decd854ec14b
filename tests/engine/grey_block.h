#pragma once

#include "engine/pixel_block.h"

#include <cstdint>
#include <vector>

// The whole of a w x h RGB image whose pixel (x, y) is grey byte levels[y * w + x].
inline PixelBlock GreyBlock(const std::vector<int>& levels, unsigned w, unsigned h)
{
    std::vector<uint8_t> image(3 * levels.size());
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(levels[i / 3]);
    return PixelBlock(image.data(), static_cast<int>(w), 0, 0, w, h);
}
