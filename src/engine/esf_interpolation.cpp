#include "engine/chromatic_data.h"
#include "engine/esf_construction.h"

#include <cmath>

unsigned InterpolateESF(const std::vector<EdgeRow>& rows, float angle, CChromaticData* record)
{
    const unsigned N = record->m_count;
    const double w = (record->m_range_max - record->m_range_min) / static_cast<double>(N);
    const double cos_a = std::cos(static_cast<double>(angle));
    const double m = static_cast<double>(rows.size());
    unsigned cut = 0;
    for (unsigned j = 0; j < N; ++j)
    {
        // The bin's perpendicular distance, measured along the row.
        const double along_row = (record->m_range_min + j * w) / cos_a;
        RGBTriple sum;
        for (const EdgeRow& row : rows)
        {
            RGBTriple colour;
            if (!row.Interpolate(row.m_position + along_row, &colour))
                ++cut;
            sum = sum + DivScalar(colour, 255.0);
        }
        record->m_esf[j] = DivScalar(sum, m);
    }
    return cut;
}
