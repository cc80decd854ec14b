#include "engine/chromatic_data.h"
#include "engine/esf_construction.h"
#include "engine/unpacked_row.h"

#include <cmath>
#include <cstddef>

namespace
{

// sums[i] += samples[i] / 255 for every value: plain IEEE divisions and adds, made side by
// side in vector registers where the processor has them.
__attribute__((target_clones("avx2", "default"))) void AddScaled(const double* samples, double* sums, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        sums[i] += samples[i] / 255.0;
}

} // namespace

unsigned InterpolateESF(const std::vector<EdgeRow>& rows, float angle, CChromaticData* record)
{
    const unsigned N = record->m_count;
    const double w = (record->m_range_max - record->m_range_min) / static_cast<double>(N);
    const double cos_a = std::cos(static_cast<double>(angle));
    // Each bin's perpendicular distance, measured along the rows.
    std::vector<double> along_row(N);
    for (unsigned j = 0; j < N; ++j)
        along_row[j] = (record->m_range_min + j * w) / cos_a;

    // Row by row: every bin still sums its rows' samples in row order.
    std::vector<double> samples(3 * static_cast<size_t>(N)), sums(3 * static_cast<size_t>(N));
    unsigned cut = 0;
    UnpackedRow unpacked;
    for (const EdgeRow& row : rows)
    {
        unpacked.Fill(row);
        for (unsigned j = 0; j < N; ++j)
        {
            RGBTriple colour;
            if (!unpacked.Interpolate(row.m_position + along_row[j], &colour))
                ++cut;
            samples[3 * j] = colour.r;
            samples[3 * j + 1] = colour.g;
            samples[3 * j + 2] = colour.b;
        }
        AddScaled(samples.data(), sums.data(), samples.size());
    }
    const double m = static_cast<double>(rows.size());
    for (unsigned j = 0; j < N; ++j)
        record->m_esf[j] = DivScalar(RGBTriple{sums[3 * j], sums[3 * j + 1], sums[3 * j + 2]}, m);
    return cut;
}
