#include "engine/chromatic_data.h"
#include "engine/color_convert.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

class CurveQueries : public ::testing::Test
{
protected:
    void SetUp() override { SetLumaWeights(1); }
    void TearDown() override { SetLumaWeights(0); }

    // A record whose MTF holds the given grey values from bin 0 on (n = 400, the rest 0.9).
    static CChromaticData WithMTF(std::initializer_list<double> values, double rest = 0.9)
    {
        CChromaticData c(400, -20, 20);
        unsigned i = 0;
        for (double v : values)
            c.m_mtf[i++] = {v, v, v};
        for (; i < 400; ++i)
            c.m_mtf[i] = {rest, rest, rest};
        return c;
    }

    static CChromaticData WithGreyESF(const std::function<double(double)>& at_position)
    {
        CChromaticData c(400, -20, 20);
        for (unsigned i = 0; i < 400; ++i)
        {
            const double v = at_position(-20.0 + i * 0.1);
            c.m_esf[i] = {v, v, v};
        }
        return c;
    }
};

TEST_F(CurveQueries, MTFFrequencyInterpolatesTheCrossing)
{
    // 1, 0.8, 0.6, 0.4 at level 0.5: between bins 2 and 3, (3 - 0.1 / 0.2) / 400.
    const CChromaticData c = WithMTF({1.0, 0.8, 0.6, 0.4}, 0.3);
    EXPECT_NEAR(c.GetMTFFrequency(0.5, &g_icolor_r), 2.5 / 400, 1e-15);
    EXPECT_NEAR(c.GetMTFFrequency(0.5, &g_icolor_y), 2.5 / 400, 1e-9); // Y(v, v, v) = v * (1 + 1e-8)
}

TEST_F(CurveQueries, MTFThatNeverFallsBelowExtendsItsLastTwoBins)
{
    CChromaticData c = WithMTF({1.0}, 0.9);
    c.m_mtf[398] = {0.8, 0.8, 0.8};
    c.m_mtf[399] = {0.7, 0.7, 0.7};
    // Line through (398, 0.8) and (399, 0.7) reaches 0.5 at bin 401.
    EXPECT_NEAR(c.GetMTFFrequency(0.5, &g_icolor_g), 401.0 / 400, 1e-12);
}

TEST_F(CurveQueries, MTFFrequencyIsZeroWhenTheFirstBinIsAlreadyBelow)
{
    const CChromaticData c = WithMTF({1.0, 0.8}, 0.5);
    EXPECT_EQ(c.GetMTFFrequency(1.5, &g_icolor_b), 0.0);
    // A fraction above 1: already the peak bin lies below, at bin 0 or later.
    CChromaticData peaked = WithMTF({1.0, 0.8}, 0.5);
    peaked.m_mtf_peak = {1.0, 1.0, 1.0};
    EXPECT_EQ(peaked.GetMTFPFrequency(1.2, &g_icolor_r), 0.0);
    CChromaticData later = WithMTF({1.0, 1.1, 0.8}, 0.5);
    later.m_mtf_peak = {1.1, 1.1, 1.1};
    EXPECT_EQ(later.GetMTFPFrequency(1.2, &g_icolor_r), 0.0);
}

TEST_F(CurveQueries, MTFPSearchesBeyondThePeakForAFractionOfIt)
{
    // Peak 1.2 at bin 10; 0.5 of it is 0.6; the first value below 0.6 from bin 10 on is at
    // bin 13 (0.5), after 0.7 at bin 12: (13 - (0.6 - 0.5) / (0.7 - 0.5)) / 400.
    // Bins 1..9 hold 0.55, below 0.6 but before the peak.
    CChromaticData c = WithMTF({1.0, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 1.2, 0.9, 0.7, 0.5}, 0.4);
    c.m_mtf_peak = {1.2, 5.0, 5.0};
    c.m_mtf_peak_y = 1.2;
    EXPECT_NEAR(c.GetMTFPFrequency(0.5, &g_icolor_r), 12.5 / 400, 1e-12);
    EXPECT_NEAR(c.GetMTFPFrequency(0.5, &g_icolor_y), 12.5 / 400, 1e-7);
    // The green selector takes the green peak 5.0: level 2.5 lies above bin 10 already.
    EXPECT_EQ(c.GetMTFPFrequency(0.5, &g_icolor_g), 0.0);
}

TEST_F(CurveQueries, ESFPositionOfASymmetricESFIsZero)
{
    const CChromaticData c = WithGreyESF([](double x) { return x < -1 ? 0.0 : x > 1 ? 1.0 : 0.5 + x / 2; });
    EXPECT_NEAR(c.GetESFPosition(0.5, &g_icolor_r), 0.0, 1e-12);
    // Linear rise from 0 at -1 to 1 at +1: 0.1 at -0.8 and 0.9 at 0.8.
    EXPECT_NEAR(c.GetRiseDistance(0.1, 0.9, &g_icolor_g), 1.6, 1e-12);
    EXPECT_NEAR(c.GetESFPosition(0.25, &g_icolor_b), -0.5, 1e-12);
    EXPECT_NEAR(c.GetESFPosition(0.75, &g_icolor_b), 0.5, 1e-12);
}

TEST_F(CurveQueries, ESFPositionWithoutACrossingIsTheRangeEnd)
{
    const CChromaticData c = WithGreyESF([](double x) { return x < 0 ? 0.0 : 1.0; });
    EXPECT_EQ(c.GetESFPosition(1.5, &g_icolor_r), 20.0);
    EXPECT_EQ(c.GetESFPosition(-0.5, &g_icolor_r), -20.0);
}

TEST_F(CurveQueries, ESFValueInterpolatesAndHoldsTheEnds)
{
    CChromaticData c(400, -20, 20);
    for (unsigned i = 0; i < 400; ++i)
        c.m_esf[i] = {i * 1.0, i * 2.0, 7.0};
    // Position 0.25 is bin 202.5.
    EXPECT_NEAR(c.GetESFValue(0.25).g, 405.0, 1e-9);
    EXPECT_EQ(c.GetESFValue(20.0).r, 399.0);
    EXPECT_EQ(c.GetESFValue(1e300).r, 399.0);
    EXPECT_EQ(c.GetESFValue(-20.15).r, 0.0);
    // Less than one bin before bin 0 truncates to bin 0 and extrapolates: bin -0.5.
    EXPECT_NEAR(c.GetESFValue(-20.05).r, -0.5, 1e-9);
    EXPECT_EQ(CChromaticData(0, -20, 20).GetESFValue(0.0).b, 0.0);
}

} // namespace
