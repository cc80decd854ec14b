#pragma once

#include "engine/chromatic_data.h"

#include <gtest/gtest.h>

namespace testsupport
{

// Expects two measurements' curves to be the same to the bit: every channel of the ESF, LSF
// and MTF and the chromatic aberration in every bin, the MTF peak and the aberration's area.
inline void ExpectSameCurves(const CChromaticData& a, const CChromaticData& b)
{
    ASSERT_EQ(a.m_count, b.m_count);
    for (unsigned k = 0; k < a.m_count; ++k)
    {
        for (const auto curve : {&CChromaticData::m_esf, &CChromaticData::m_lsf, &CChromaticData::m_mtf})
        {
            EXPECT_EQ((a.*curve)[k].r, (b.*curve)[k].r) << "bin " << k;
            EXPECT_EQ((a.*curve)[k].g, (b.*curve)[k].g) << "bin " << k;
            EXPECT_EQ((a.*curve)[k].b, (b.*curve)[k].b) << "bin " << k;
        }
        EXPECT_EQ(a.m_ca[k], b.m_ca[k]) << "bin " << k;
    }
    EXPECT_EQ(a.m_mtf_peak_y, b.m_mtf_peak_y);
    EXPECT_EQ(a.m_ca_area, b.m_ca_area);
}

} // namespace testsupport
