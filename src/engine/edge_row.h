#pragma once

#include "engine/rgb_triple.h"

class HammingWindow;

// One row of a pixel block turned so that it crosses the edge from dark (left) to light (right).
struct EdgeRow
{
    // Each locator sets m_position (pixel i stands at position i) and returns true,
    // or leaves it unset and returns false when the row allows no position.

    // Centroid of the luminance differences of neighbouring pixels.
    bool LocateEdgeCentroid();
    // The same with the differences weighted by a window.
    bool LocateEdgeWindowed(const HammingWindow& window);
    // Where the signed level first rises above mid.
    bool LocateEdgeIntensity(int mid);

    // The row's colour (0..255 per channel) at position x, linearly interpolated;
    // false, with the nearer end pixel's colour, when x lies outside the row.
    bool Interpolate(double x, RGBTriple* out) const;

    unsigned m_count = 0;
    const int* m_pixels = nullptr;
    double m_position = 0.0;
};
