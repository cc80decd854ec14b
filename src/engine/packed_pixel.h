#pragma once

#include "engine/luminance.h"
#include "engine/rgb_triple.h"

// The (R, G, B) of a packed 0xRRGGBB pixel as doubles.
inline RGBTriple PackedTriple(int rgb)
{
    return {static_cast<double>(PackedRed(rgb)), static_cast<double>(PackedGreen(rgb)),
            static_cast<double>(PackedBlue(rgb))};
}
