#pragma once

#include "engine/rgb_triple.h"

#include <cstdint>

// The process-wide luminance weights: Rec. 601 at start; the measurement set-up
// switches them between Rec. 601 and Rec. 709. Single precision on purpose:
// wherever they meet doubles they are widened from float first.
extern float g_luma_weight_r;
extern float g_luma_weight_g;
extern float g_luma_weight_b;

// Sets the weights from the colour-conversion setting: 0 is Rec. 601, anything else Rec. 709.
void SetLumaWeights(long color_conversion);

inline int PackedRed(int rgb) { return (rgb >> 16) & 0xff; }
inline int PackedGreen(int rgb) { return (rgb >> 8) & 0xff; }
inline int PackedBlue(int rgb) { return rgb & 0xff; }

// Luminance byte L: weighted sum in single precision, widened, +0.5, truncated, low 8 bits.
inline int LumaByte(int r, int g, int b)
{
    const float sum = g_luma_weight_g * static_cast<float>(g) + g_luma_weight_r * static_cast<float>(r) +
                      g_luma_weight_b * static_cast<float>(b);
    return static_cast<int>(static_cast<double>(sum) + 0.5) & 0xff;
}

inline int LumaByte(int rgb) { return LumaByte(PackedRed(rgb), PackedGreen(rgb), PackedBlue(rgb)); }

// Signed level S = L - 128, as a signed 8-bit value.
inline int8_t SignedLevel(int rgb) { return static_cast<int8_t>(LumaByte(rgb) - 128); }

// Exact luminance E of a packed pixel, in double precision without rounding.
inline double ExactLuma(int rgb)
{
    return static_cast<double>(g_luma_weight_g) * PackedGreen(rgb) +
           static_cast<double>(g_luma_weight_r) * PackedRed(rgb) +
           static_cast<double>(g_luma_weight_b) * PackedBlue(rgb);
}

// Luminance Y of a triple.
inline double TripleLuma(const RGBTriple& t)
{
    return static_cast<double>(g_luma_weight_r) * t.r + static_cast<double>(g_luma_weight_g) * t.g +
           static_cast<double>(g_luma_weight_b) * t.b;
}
