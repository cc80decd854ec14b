#pragma once

#include <cstdint>
#include <vector>

// The working copy of a measured rectangle: one packed 0xRRGGBB pixel per int, row-major.
class PixelBlock
{
public:
    // Copies the w x h rectangle at (x, y) of an RGB image of 3 * width bytes per row.
    PixelBlock(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h);

    // Every channel value v becomes the low byte of trunc((v / 255)^exponent * 255).
    void Linearize(double exponent);
    // Sets m_min and m_max to the block's signed level range; returns the mid level.
    int GetMidLevel();
    // The side of the light half: 0 right, 1 bottom, 2 left, 3 top.
    int GetOrientation() const;
    // Turns the block by an orientation code so that the light half lies on the right.
    void Turn(int orientation);
    // Pixels whose luminance byte is 255 and 0.
    void CountClipped(int* overexposed, int* underexposed) const;

    unsigned m_width;
    unsigned m_height;
    std::vector<int> m_pixels;
    int8_t m_min = 127;
    int8_t m_max = -128;
};
