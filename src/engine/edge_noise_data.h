#pragma once

#include "engine/rgb_triple.h"

// Noise on both sides of an edge, one figure per colour channel. Deviations are those of
// a pixel from the mean of its 2 x 2 block, in pixel units (0..255); the noise figures
// are RMS deviations in per cent of the edge contrast.
struct EdgeNoiseData
{
    RGBTriple m_noise;    // mean of the shadow and highlight noise
    RGBTriple m_noise_sh;
    RGBTriple m_noise_hi;
    RGBTriple m_max_hi;
    RGBTriple m_min_hi;
    RGBTriple m_min_sh;
    RGBTriple m_max_sh;
    RGBTriple m_min;      // over both sides
    RGBTriple m_max;
    RGBTriple m_level_hi; // mean pixel value of the light side
    RGBTriple m_level_sh; // mean pixel value of the dark side
};
