#include "engine/chromatic_data.h"
#include "engine/color_convert.h"

namespace
{

// The first bin from `start` on whose value falls below level, interpolated linearly
// with the bin before it; the last two bins when none falls below. When already the first
// bin examined lies below, there is no crossing to interpolate: the frequency is 0.
double MTFCrossing(const CChromaticData& c, unsigned start, double level, const icolor_convert* channel)
{
    const unsigned n = c.m_count;
    unsigned i = start;
    while (i < n && !(channel->FromTriple(&c.m_mtf[i]) < level))
        ++i;
    const unsigned k = i < n ? i : n - 1;
    if (i == start || k == 0)
        return 0.0;
    const double a = channel->FromTriple(&c.m_mtf[k - 1]);
    const double b = channel->FromTriple(&c.m_mtf[k]);
    return (k - (level - b) / (a - b)) / n;
}

} // namespace

double CChromaticData::GetMTFFrequency(double level, const icolor_convert* channel) const
{
    return MTFCrossing(*this, 0, level, channel);
}

double CChromaticData::GetMTFPFrequency(double fraction, const icolor_convert* channel) const
{
    unsigned p = 0;
    double highest = 0.0;
    for (unsigned i = 0; i < m_count; ++i)
    {
        const double v = channel->FromTriple(&m_mtf[i]);
        if (v > highest)
        {
            highest = v;
            p = i;
        }
    }
    // The luminance peak was found on the luminance itself, not on the channel peaks.
    const double peak = channel->m_channel == 3 ? m_mtf_peak_y : channel->FromTriple(&m_mtf_peak);
    return MTFCrossing(*this, p, fraction * peak, channel);
}
