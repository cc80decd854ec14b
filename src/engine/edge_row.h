#pragma once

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

    unsigned m_count = 0;
    const int* m_pixels = nullptr;
    double m_position = 0.0;
};
