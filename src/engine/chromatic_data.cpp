/*
 * Creates zeroed curves of count bins and divides the per-bin curves in place; peaks, areas and
 * moments stay unchanged.
 */
#include "engine/chromatic_data.h"

CChromaticData::CChromaticData(unsigned count, int range_min, int range_max)
    : m_esf(count), m_lsf(count), m_mtf(count), m_colors(count), m_ca(count), m_count(count),
      m_range_min(range_min), m_range_max(range_max)
{
    // A count of 0 leaves the shared tables untouched.
    PrepareDFTTables();
}

CChromaticData& CChromaticData::operator/=(double n)
{
    for (unsigned i = 0; i < m_count; ++i)
    {
        m_esf[i] = DivScalar(m_esf[i], n);
        m_ca[i] /= n;
        m_lsf[i] = DivScalar(m_lsf[i], n);
        m_mtf[i] = DivScalar(m_mtf[i], n);
    }
    return *this;
}
