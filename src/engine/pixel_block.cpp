#include "engine/pixel_block.h"

#include "engine/luminance.h"
#include "engine/mid_level.h"

#include <cmath>
#include <cstddef>
#include <utility>

PixelBlock::PixelBlock(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h)
    : m_width(w), m_height(h), m_pixels(static_cast<size_t>(w) * h)
{
    const size_t stride = static_cast<size_t>(width) * 3;
    for (unsigned j = 0; j < h; ++j)
    {
        const uint8_t* p = data + (static_cast<size_t>(y) + j) * stride + static_cast<size_t>(x) * 3;
        for (unsigned i = 0; i < w; ++i, p += 3)
            m_pixels[static_cast<size_t>(j) * w + i] = (p[0] << 16) | (p[1] << 8) | p[2];
    }
}

void PixelBlock::Linearize(double exponent)
{
    int table[256];
    for (int v = 0; v < 256; ++v)
    {
        const double linear = std::pow(v / 255.0, exponent) * 255.0;
        // A gamma of 0 or below gives values no int holds: they become 0, never converted.
        table[v] = linear > -2147483649.0 && linear < 2147483648.0 ? static_cast<int>(linear) & 0xff : 0;
    }
    for (int& p : m_pixels)
        p = (table[PackedRed(p)] << 16) | (table[PackedGreen(p)] << 8) | table[PackedBlue(p)];
}

int PixelBlock::GetMidLevel()
{
    return MidLevel(m_pixels.data(), m_pixels.size(), &m_min, &m_max);
}

int PixelBlock::GetOrientation() const
{
    if (m_pixels.empty())
        return 0;
    // A middle row or column of an odd size belongs to the bottom or right half.
    const unsigned H = m_height / 2, W = m_width / 2;
    long top = 0, bottom = 0, left = 0, right = 0;
    for (unsigned j = 0; j < m_height; ++j)
        for (unsigned i = 0; i < m_width; ++i)
        {
            const int s = SignedLevel(m_pixels[static_cast<size_t>(j) * m_width + i]);
            (j < H ? top : bottom) += s;
            (i < W ? left : right) += s;
        }
    // On equal sums the first of bottom, left, top, right wins.
    int code = 1;
    long best = bottom;
    const std::pair<long, int> others[] = {{left, 2}, {top, 3}, {right, 0}};
    for (const auto& [sum, side] : others)
        if (sum > best)
        {
            best = sum;
            code = side;
        }
    return code;
}

void PixelBlock::Turn(int orientation)
{
    if (orientation != 1 && orientation != 2 && orientation != 3)
        return;
    const unsigned W = m_width, H = m_height;
    std::vector<int> turned(m_pixels.size());
    const auto old = [&](unsigned row, unsigned column) { return m_pixels[static_cast<size_t>(row) * W + column]; };
    if (orientation == 2)
    {
        // Half turn: the pixels in reverse order.
        for (size_t k = 0; k < turned.size(); ++k)
            turned[k] = m_pixels[turned.size() - 1 - k];
    }
    else
    {
        // Quarter turns: new row r is an old column, read downward (1) or upward (3).
        for (unsigned r = 0; r < W; ++r)
            for (unsigned c = 0; c < H; ++c)
                turned[static_cast<size_t>(r) * H + c] = orientation == 1 ? old(c, W - 1 - r) : old(H - 1 - c, r);
        std::swap(m_width, m_height);
    }
    m_pixels.swap(turned);
}

void PixelBlock::CountClipped(int* overexposed, int* underexposed) const
{
    *overexposed = 0;
    *underexposed = 0;
    for (int p : m_pixels)
    {
        const int luma = LumaByte(p);
        *overexposed += luma == 255;
        *underexposed += luma == 0;
    }
}
