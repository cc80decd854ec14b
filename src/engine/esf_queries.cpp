/*
 * Reads a record's ESF, held in m_count equal bins from m_range_min to m_range_max, as a
 * continuous curve: where one channel crosses a level, the distance between two crossings, and the
 * colour at any position by linear interpolation.
 */
#include "engine/chromatic_data.h"
#include "engine/color_convert.h"

#include <cmath>

double CChromaticData::GetESFPosition(double level, const icolor_convert* channel) const
{
    const unsigned n = m_count;
    const double w = (m_range_max - m_range_min) / static_cast<double>(n);
    // This is the bin at position 0; with -20..20 in 400 bins, w is 0.1 and origin is 200.
    const double origin = std::trunc(-m_range_min / w);
    if (!(origin >= 0.0 && origin < n))
        return 0.0;
    const unsigned i0 = static_cast<unsigned>(origin);
    const auto F = [&](unsigned i) { return channel->FromTriple(&m_esf[i]); };

    if (F(i0) > level)
    {
        // Above the level at the edge: step left to the first bin at or below it, and interpolate
        // towards the bin after it.
        for (unsigned j = i0;; --j)
        {
            if (F(j) <= level)
            {
                const double a = F(j), b = F(j + 1);
                return m_range_min + (j + 1) * w + (b - level) * w / (a - b);
            }
            if (j == 0)
                return m_range_min;
        }
    }
    // Otherwise step right to the first bin that reaches the level; if none does, the result is
    // the range end.
    for (unsigned i = i0; i < n; ++i)
    {
        if (F(i) >= level)
        {
            // Only a range starting at the edge has nothing before bin 0.
            if (i == 0)
                return m_range_min;
            const double a = F(i - 1), b = F(i);
            return m_range_min + (i - 1) * w + (level - a) * w / (b - a);
        }
    }
    return m_range_max;
}

double CChromaticData::GetRiseDistance(double low, double high, const icolor_convert* channel) const
{
    return GetESFPosition(high, channel) - GetESFPosition(low, channel);
}

RGBTriple CChromaticData::GetESFValue(double x) const
{
    const unsigned n = m_count;
    if (n == 0)
        return RGBTriple{};
    const double w = (m_range_max - m_range_min) / static_cast<double>(n);
    // For example, x = -19.95 with bin 0 at -20 and w = 0.1 gives c = 0.5, halfway between bins 0
    // and 1.
    const double c = (x - m_range_min) / w;
    // Truncation toward zero: up to one bin before bin 0 still extrapolates from bins 0 and 1.
    const double k = std::trunc(c);
    if (!(k >= 0.0))
        return m_esf[0];
    if (k >= n - 1.0)
        return m_esf[n - 1];
    const unsigned i = static_cast<unsigned>(k);
    return m_esf[i] + MulScalar(m_esf[i + 1] - m_esf[i], c - k);
}
