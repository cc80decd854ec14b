#include "engine/chromatic_data.h"
#include "engine/esf_construction.h"
#include "engine/luminance.h"
#include "engine/packed_pixel.h"

#include <algorithm>
#include <cmath>

namespace
{

// The number of rows over which the edge moves by a whole number of pixels; 0 when there
// is none (the division by an exactly vertical slope gives no number at all).
unsigned WholePixelRows(size_t m, double slope)
{
    const double s = std::fabs(slope);
    const double rows = std::trunc(std::trunc(m * s) / s + 0.5);
    if (!(rows >= 1.0))
        return 0;
    return static_cast<unsigned>(std::min(rows, static_cast<double>(m)));
}

// Every empty bin before the first filled one takes its value, every later one the value
// of the nearest filled bin before it.
void FillEmptyBins(std::vector<RGBTriple>& sums, const std::vector<unsigned>& counts)
{
    const auto first = std::find_if(counts.begin(), counts.end(), [](unsigned c) { return c != 0; });
    if (first == counts.end())
        return;
    RGBTriple last = sums[first - counts.begin()];
    for (size_t b = 0; b < sums.size(); ++b)
    {
        if (counts[b] != 0)
            last = sums[b];
        else
            sums[b] = last;
    }
}

// The bin in N/2 .. 3N/2 - 1 with the steepest luminance rise above 0 (the first such);
// N when none rises.
unsigned SteepestRise(const std::vector<RGBTriple>& sums, unsigned N)
{
    unsigned peak = N;
    double steepest = 0.0;
    for (unsigned k = std::max(N / 2, 1u); k < 3 * N / 2; ++k)
    {
        const double rise = TripleLuma(sums[k]) - TripleLuma(sums[k - 1]);
        if (rise > steepest)
        {
            steepest = rise;
            peak = k;
        }
    }
    return peak;
}

} // namespace

bool BinESF(const std::vector<EdgeRow>& rows, double slope, bool LSFMaxAlign, CChromaticData* record, unsigned* cut)
{
    const unsigned used = WholePixelRows(rows.size(), slope);
    if (used == 0)
        return false;

    const unsigned N = record->m_count;
    const double w = (record->m_range_max - record->m_range_min) / static_cast<double>(N);
    const double doubled_min = 2.0 * record->m_range_min;
    std::vector<RGBTriple> sums(2 * N);
    std::vector<unsigned> counts(2 * N);
    for (unsigned r = 0; r < used; ++r)
    {
        const EdgeRow& row = rows[r];
        for (unsigned i = 0; i < row.m_count; ++i)
        {
            // Truncated toward zero, so bin 0 also takes up to one bin width below the range.
            const double bin = (i - row.m_position - doubled_min) / w;
            if (!(bin > -1.0 && bin < 2.0 * N))
                continue;
            const unsigned b = static_cast<unsigned>(bin);
            sums[b] = sums[b] + PackedTriple(row.m_pixels[i]);
            ++counts[b];
        }
    }
    for (unsigned b = 0; b < 2 * N; ++b)
        if (counts[b] != 0)
            sums[b] = DivScalar(sums[b], counts[b] * 255.0);
    FillEmptyBins(sums, counts);

    const unsigned peak = LSFMaxAlign ? SteepestRise(sums, N) : N;
    const unsigned start = peak - N / 2;
    *cut = 0;
    for (unsigned j = 0; j < N; ++j)
    {
        record->m_esf[j] = sums[start + j];
        if (counts[start + j] == 0)
            ++*cut;
    }
    return true;
}
