#pragma once

#include <cmath>

// The MTF bin of a curve of n bins (n > 0) that stands for f cycles per pixel on the
// scale n - 1: trunc((n - 1) * f), kept within 0 .. n - 1 for any frequency.
inline unsigned FrequencyBin(double f, unsigned n)
{
    const double bin = std::trunc((n - 1.0) * f);
    if (!(bin > 0.0))
        return 0;
    return bin >= n - 1.0 ? n - 1 : static_cast<unsigned>(bin);
}
