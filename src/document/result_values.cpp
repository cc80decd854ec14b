/*
 * Reads figures out of one curves record. The Get functions fix the channel to
 * CImageDocument::m_channel and the level to the setting or document value in force, then call
 * CChromaticData's frequency and rise lookups or Rise1090 and UserRise.
 */
#include "document/result_values.h"

#include "document/image_document.h"
#include "engine/chromatic_data.h"
#include "engine/color_convert.h"
#include "engine/frequency_bin.h"
#include "settings/calculations_settings_values.h"

double GetDefaultMTFFreq(const CChromaticData& c)
{
    return c.GetMTFFrequency(CCalculationsSettingsValues::DefaultMTF / 100.0, CImageDocument::m_channel);
}

double GetDefaultMTFPFreq(const CChromaticData& c)
{
    return c.GetMTFPFrequency(CCalculationsSettingsValues::DefaultMTF / 100.0, CImageDocument::m_channel);
}

double GetUserMTFFreq(const CChromaticData& c)
{
    return c.GetMTFFrequency(CImageDocument::m_level / 100.0, CImageDocument::m_channel);
}

double GetRise1090(const CChromaticData& c)
{
    return Rise1090(c, CImageDocument::m_channel);
}

double GetUserRise(const CChromaticData& c)
{
    return UserRise(c, CImageDocument::m_rise, CImageDocument::m_channel);
}

double Rise1090(const CChromaticData& c, const icolor_convert* channel)
{
    return c.GetRiseDistance(0.1, 0.9, channel);
}

double UserRise(const CChromaticData& c, int low_percent, const icolor_convert* channel)
{
    // The rise is symmetric about the middle: a low of 20 per cent measures from 0.2 to 0.8.
    const double low = low_percent / 100.0;
    return c.GetRiseDistance(low, 1 - low, channel);
}

RGBTriple GetMTFPercent(const CChromaticData& curves, unsigned i)
{
    return MulScalar(curves.m_mtf[i], 100);
}

double GetMTFPercentAt(const CChromaticData& curves, double f, const icolor_convert* channel)
{
    // FrequencyBin picks the bin of f among curves.m_count bins, and the channel's value of that
    // triple is scaled to per cent.
    return channel->FromTriple(&curves.m_mtf[FrequencyBin(f, curves.m_count)]) * 100;
}
