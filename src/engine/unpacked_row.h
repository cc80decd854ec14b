#pragma once

#include "engine/edge_row.h"
#include "engine/rgb_triple.h"

#include <cstddef>
#include <vector>

// A row's pixels as (R, G, B) triples, unpacked once for the many samples taken from it.
class UnpackedRow
{
public:
    void Fill(const EdgeRow& row);

    // The colour (0..255 per channel) at position x, pixel i standing at position i,
    // linearly interpolated; false, with the nearer end pixel's colour, when x lies outside
    // the row (also for a NaN position, which never reaches the index).
    bool Interpolate(double x, RGBTriple* out) const
    {
        const size_t count = m_pixels.size();
        if (count == 0)
        {
            *out = RGBTriple{};
            return false;
        }
        if (!(x >= 0.0))
        {
            *out = m_pixels[0];
            return false;
        }
        if (x >= count - 1.0)
        {
            *out = m_pixels[count - 1];
            return false;
        }
        const unsigned k = static_cast<unsigned>(x);
        // The channel differences of whole values are exact, as in integer arithmetic.
        *out = m_pixels[k] + MulScalar(m_pixels[k + 1] - m_pixels[k], x - k);
        return true;
    }

    std::vector<RGBTriple> m_pixels;
};
