#include "engine/edge_noise.h"

#include "engine/edge_noise_data.h"
#include "engine/edge_side.h"
#include "engine/packed_pixel.h"

#include <algorithm>
#include <cfloat>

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

} // namespace

bool ComputeEdgeNoise(const std::vector<EdgeRow>& rows, EdgeNoiseData* noise)
{
    Side dark, light;
    Deviations both;
    for (size_t r = 0; r + 1 < rows.size(); ++r)
    {
        const EdgeRow& top = rows[r];
        const EdgeRow& bottom = rows[r + 1];
        for (unsigned i = 0; i + 1 < top.m_count; ++i)
        {
            const EdgeSide side = SideOf(i - top.m_position);
            if (side == EdgeSide::Near || SideOf(i + 1 - top.m_position) == EdgeSide::Near ||
                SideOf(i - bottom.m_position) == EdgeSide::Near || SideOf(i + 1 - bottom.m_position) == EdgeSide::Near)
                continue;
            const RGBTriple p = PackedTriple(top.m_pixels[i]);
            const RGBTriple mean4 = DivScalar(p + PackedTriple(top.m_pixels[i + 1]) + PackedTriple(bottom.m_pixels[i]) +
                                                  PackedTriple(bottom.m_pixels[i + 1]),
                                              4.0);
            const RGBTriple dev = p - mean4;
            const RGBTriple dev2 = dev * dev;
            Side& s = side == EdgeSide::Dark ? dark : light;
            s.m_dev.Add(dev2);
            s.m_pixel_sum = s.m_pixel_sum + p;
            both.Add(dev2);
        }
    }
    if (dark.m_dev.m_blocks == 0 || light.m_dev.m_blocks == 0)
        return false;

    noise->m_level_hi = DivScalar(light.m_pixel_sum, light.m_dev.m_blocks);
    noise->m_level_sh = DivScalar(dark.m_pixel_sum, dark.m_dev.m_blocks);
    const RGBTriple contrast = noise->m_level_hi - noise->m_level_sh;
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
