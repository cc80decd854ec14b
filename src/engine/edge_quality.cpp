#include "engine/edge_quality.h"

#include "engine/luminance.h"
#include "engine/pixel_block.h"

#include <cstddef>

namespace
{

constexpr int kStrictThreshold = 100;
// Strict rows must rise from a quarter of the level range to the mid level within this many pixels.
constexpr unsigned kStrictRiseWidth = 10;
// Strict blocks need a quarter of their level range to be at least this.
constexpr int kStrictMinQuarter = 10;

// The plain level of the strict test: the channels' integer mean, not the luminance.
int8_t PlainLevel(int rgb)
{
    return static_cast<int8_t>((PackedRed(rgb) + PackedGreen(rgb) + PackedBlue(rgb)) / 3 - 128);
}

// Every test leaves a row's last pixel out of account.
bool RowCrossesMid(const int* row, unsigned n, int mid)
{
    if (n < 2 || SignedLevel(row[0]) > mid)
        return false;
    for (unsigned i = 1; i + 1 < n; ++i)
        if (SignedLevel(row[i]) > mid)
            return true;
    return false;
}

bool NormalQuality(PixelBlock& block, int threshold)
{
    const int mid = block.GetMidLevel();
    unsigned crossing = 0;
    for (unsigned r = 0; r < block.m_height; ++r)
        crossing += RowCrossesMid(&block.m_pixels[static_cast<size_t>(r) * block.m_width], block.m_width, mid);
    // A block without rows has no share at all.
    const int share = block.m_height == 0 ? 0 : static_cast<int>(crossing * 100 / block.m_height);
    return share >= threshold;
}

bool RowRisesSteeply(const int* row, unsigned n, int low, int mid)
{
    const unsigned end = n == 0 ? 0 : n - 1;
    unsigned i1 = 0;
    while (i1 < end && PlainLevel(row[i1]) <= low)
        ++i1;
    if (i1 == end)
        return false;
    unsigned i2 = i1 + 1;
    while (i2 < end && PlainLevel(row[i2]) <= mid)
        ++i2;
    if (i2 >= end || i2 - i1 > kStrictRiseWidth)
        return false;
    for (unsigned i = i2 + 1; i < end; ++i)
        if (PlainLevel(row[i]) < mid)
            return false;
    return true;
}

bool StrictQuality(PixelBlock& block)
{
    const int mid = block.GetMidLevel();
    const int quarter = (block.m_max - block.m_min) / 4;
    if (quarter < kStrictMinQuarter)
        return false;
    const int low = block.m_min + quarter;
    for (unsigned r = 0; r < block.m_height; ++r)
        if (!RowRisesSteeply(&block.m_pixels[static_cast<size_t>(r) * block.m_width], block.m_width, low, mid))
            return false;
    return true;
}

} // namespace

bool PassesEdgeQuality(PixelBlock& block, int QualityThreshold)
{
    return QualityThreshold == kStrictThreshold ? StrictQuality(block) : NormalQuality(block, QualityThreshold);
}
