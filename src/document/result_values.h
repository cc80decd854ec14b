#pragma once

#include "engine/rgb_triple.h"

class CChromaticData;
class icolor_convert;

// Read-out values of one curves record for the channel CImageDocument::m_channel, at the
// levels of the settings in force now. Frequencies in cycles per pixel, rises in pixels.
double GetDefaultMTFFreq(const CChromaticData& c); // MTF at DefaultMTF per cent
double GetDefaultMTFPFreq(const CChromaticData& c); // the same beyond the MTF's peak
double GetUserMTFFreq(const CChromaticData& c);    // MTF at m_level per cent
double GetRise1090(const CChromaticData& c);
double GetUserRise(const CChromaticData& c);       // from m_rise to 100 - m_rise per cent

// The 10-90 % rise and the rise from low to 100 - low per cent of one channel.
double Rise1090(const CChromaticData& c, const icolor_convert* channel);
double UserRise(const CChromaticData& c, int low_percent, const icolor_convert* channel);

// The MTF triple of bin i in per cent.
RGBTriple GetMTFPercent(const CChromaticData& curves, unsigned i);
// One channel's MTF in per cent at frequency f, read from the bin of f on the scale n - 1.
double GetMTFPercentAt(const CChromaticData& curves, double f, const icolor_convert* channel);
