/*
 * Estimates noise on each side of the edge from 2 x 2 pixel blocks: each block's top-left pixel is
 * compared with the block's mean, and the squared deviation is collected by side. Two SideRow
 * buffers slide down the rows, the lower one refilled and then swapped to the top, so each row is
 * unpacked and classified once. Blocks touching the near zone of the edge are skipped. The totals
 * become mean levels, RMS noise in per cent of the contrast, and extreme deviations.
 */
#include "engine/edge_noise.h"

#include "engine/edge_noise_data.h"
#include "engine/edge_side.h"
#include "engine/unpacked_row.h"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace
{

RGBTriple Min(const RGBTriple& a, const RGBTriple& b)
{
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b)};
}

RGBTriple Max(const RGBTriple& a, const RGBTriple& b)
{
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b)};
}

// Squared deviations of the blocks' top-left pixels, with their extremes.
struct Deviations
{
    void Add(const RGBTriple& dev2)
    {
        m_min = Min(m_min, dev2);
        m_max = Max(m_max, dev2);
        m_sum = m_sum + dev2;
        ++m_blocks;
    }

    // The extremes start at the opposite ends of the double range, so the first Add sets both.
    RGBTriple m_min{DBL_MAX, DBL_MAX, DBL_MAX};
    RGBTriple m_max{-DBL_MAX, -DBL_MAX, -DBL_MAX};
    RGBTriple m_sum;
    unsigned m_blocks = 0;
};

struct Side
{
    Deviations m_dev;
    RGBTriple m_pixel_sum;
};

// One row's pixels with each pixel's side of the edge, made once per row although every
// pixel takes part in up to four blocks.
struct SideRow
{
    void Fill(const EdgeRow& row)
    {
        m_row.Fill(row);
        m_sides.resize(row.m_count);
        for (unsigned i = 0; i < row.m_count; ++i)
            m_sides[i] = SideOf(i - row.m_position);
    }

    UnpackedRow m_row;
    std::vector<EdgeSide> m_sides;
};

} // namespace

bool ComputeEdgeNoise(const std::vector<EdgeRow>& rows, EdgeNoiseData* noise)
{
    Side dark, light;
    Deviations both;
    SideRow top, bottom;
    if (!rows.empty())
        top.Fill(rows[0]);
    // Each pass pairs row r with row r + 1, so the last row serves only as a lower row.
    for (size_t r = 0; r + 1 < rows.size(); ++r)
    {
        bottom.Fill(rows[r + 1]);
        for (unsigned i = 0; i + 1 < rows[r].m_count; ++i)
        {
            const EdgeSide side = top.m_sides[i];
            if (side == EdgeSide::Near || top.m_sides[i + 1] == EdgeSide::Near ||
                bottom.m_sides[i] == EdgeSide::Near || bottom.m_sides[i + 1] == EdgeSide::Near)
                continue;
            const std::vector<RGBTriple>& upper = top.m_row.m_pixels;
            const std::vector<RGBTriple>& lower = bottom.m_row.m_pixels;
            const RGBTriple& p = upper[i];
            const RGBTriple mean4 = DivScalar(p + upper[i + 1] + lower[i] + lower[i + 1], 4.0);
            const RGBTriple dev = p - mean4;
            const RGBTriple dev2 = dev * dev;
            // Only the top-left pixel's side picks the bucket; the test above keeps all four
            // pixels off the near zone.
            Side& s = side == EdgeSide::Dark ? dark : light;
            s.m_dev.Add(dev2);
            s.m_pixel_sum = s.m_pixel_sum + p;
            both.Add(dev2);
        }
        std::swap(top, bottom);
    }
    if (dark.m_dev.m_blocks == 0 || light.m_dev.m_blocks == 0)
        return false;

    noise->m_level_hi = DivScalar(light.m_pixel_sum, light.m_dev.m_blocks);
    noise->m_level_sh = DivScalar(dark.m_pixel_sum, dark.m_dev.m_blocks);
    const RGBTriple contrast = noise->m_level_hi - noise->m_level_sh;
    // A light-side RMS deviation of 2 over a contrast of 200 gives 1 per cent.
    noise->m_noise_hi = MulScalar(Sqrt(DivScalar(light.m_dev.m_sum, light.m_dev.m_blocks)), 100.0) / contrast;
    noise->m_noise_sh = MulScalar(Sqrt(DivScalar(dark.m_dev.m_sum, dark.m_dev.m_blocks)), 100.0) / contrast;
    noise->m_noise = DivScalar(noise->m_noise_sh + noise->m_noise_hi, 2.0);
    noise->m_max_hi = Sqrt(light.m_dev.m_max);
    noise->m_min_hi = Sqrt(light.m_dev.m_min);
    noise->m_min_sh = Sqrt(dark.m_dev.m_min);
    noise->m_max_sh = Sqrt(dark.m_dev.m_max);
    noise->m_min = Sqrt(both.m_min);
    noise->m_max = Sqrt(both.m_max);
    return true;
}
