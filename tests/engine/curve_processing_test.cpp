#include "engine/chromatic_data.h"
#include "engine/dft_tables.h"
#include "engine/luminance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

constexpr unsigned kBins = 400; // 10 bins per pixel over -20..20
constexpr double kBinWidth = 0.1;

// Rec. 709 weights, as widened floats: the luminance of a grey triple v is v * kGreyLuma.
const double kGreyLuma = static_cast<double>(0.2126f) + static_cast<double>(0.7152f) + static_cast<double>(0.0722f);

class CurveProcessing : public ::testing::Test
{
protected:
    void SetUp() override { SetLumaWeights(1); }
    void TearDown() override { SetLumaWeights(0); }

    static CChromaticData Grey(const std::function<double(unsigned)>& esf)
    {
        CChromaticData c(kBins, -20, 20);
        for (unsigned i = 0; i < kBins; ++i)
            c.m_esf[i] = {esf(i), esf(i), esf(i)};
        return c;
    }
};

TEST_F(CurveProcessing, IdealStepWithTwoPointDifferenceHasFlatMTF)
{
    // LSF: the single bin n / 2, where the Hamming weight is 1; its transform has modulus 1.
    for (bool corrected : {false, true})
    {
        CChromaticData c = Grey([](unsigned i) { return i < kBins / 2 ? 0.0 : 1.0; });
        ASSERT_TRUE(c.ComputeCurves(0, true, 40.0, corrected, 0.0));
        for (unsigned i = 0; i < kBins; ++i)
            ASSERT_EQ(c.m_lsf[i].g, i == kBins / 2 ? 1.0 / kGreyLuma : 0.0) << i;
        for (unsigned k = 0; k < kBins; ++k)
        {
            const double expected = corrected ? g_dft_corr_backward[k] : 1.0;
            ASSERT_NEAR(c.m_mtf[k].r, expected, 1e-12) << k;
            ASSERT_NEAR(c.m_mtf[k].b, expected, 1e-12) << k;
        }
    }
}

TEST_F(CurveProcessing, IdealStepWithThreePointDifferenceHasTwoWindowedBins)
{
    // [-1, 0, 1] not halved: bins n/2 - 1 and n/2 hold 1 each, scaled by the luminance peak.
    // The Hamming weight of bin n/2 - 1 is 0.54 + 0.46 cos(pi * 0.1 / 40), so the MTF is
    // |a + e^(i theta)| / (a + 1) with theta = 2 pi k * 40 / n^2, times the central correction.
    CChromaticData c = Grey([](unsigned i) { return i < kBins / 2 ? 0.0 : 1.0; });
    ASSERT_TRUE(c.ComputeCurves(1, true, 40.0, true, 0.0));
    const double a = 0.54 + 0.46 * std::cos(M_PI * kBinWidth / 40.0);
    EXPECT_NEAR(c.m_lsf[kBins / 2 - 1].r, a / kGreyLuma, 1e-15);
    EXPECT_NEAR(c.m_lsf[kBins / 2].r, 1.0 / kGreyLuma, 1e-15);
    for (unsigned k : {0u, 1u, 57u, 200u, 399u})
    {
        const double theta = 2.0 * M_PI * k * 40.0 / (kBins * kBins);
        const double modulus = std::hypot(a + std::cos(theta), std::sin(theta)) / (a + 1.0);
        EXPECT_NEAR(c.m_mtf[k].g, modulus * g_dft_corr_central[k], 1e-12) << k;
    }
    // Before the window both bins are 1, 0.1 pixel apart: their variance about the centroid
    // halfway between them is 0.05^2, times 400 / 399 for the bin count.
    EXPECT_NEAR(c.m_lsf_moment.r, 0.0025 * 400.0 / 399.0, 1e-15);
}

TEST_F(CurveProcessing, LuminanceMTFIsOneAtZeroFrequency)
{
    // A blurred, colour-fringed edge: Y(mtf[0]) = 1 since both correction tables start with 1.
    for (int scheme : {0, 1})
        for (bool corrected : {false, true})
        {
            CChromaticData c(kBins, -20, 20);
            for (unsigned i = 0; i < kBins; ++i)
            {
                const double x = -20.0 + i * kBinWidth;
                c.m_esf[i] = {0.1 + 0.7 / (1.0 + std::exp(-x)), 0.2 + 0.6 / (1.0 + std::exp(-1.5 * x)),
                              0.15 + 0.5 / (1.0 + std::exp(-(x - 0.5)))};
            }
            ASSERT_TRUE(c.ComputeCurves(scheme, true, 40.0, corrected, 0.0));
            EXPECT_NEAR(TripleLuma(c.m_mtf[0]), 1.0, 1e-12);
            EXPECT_GE(c.m_mtf_peak_y, 1.0 - 1e-12);
        }
}

TEST_F(CurveProcessing, HammingWindowIsCentredOnTheMiddleBin)
{
    // A linear ramp has a flat LSF (1 / Y(1, 1, 1) after scaling), so the LSF shows the window.
    const auto ramp = [](unsigned i) { return i / (kBins - 1.0); };
    CChromaticData wide = Grey(ramp);
    ASSERT_TRUE(wide.ComputeCurves(0, true, 40.0, false, 0.0));
    // Bin 0 lies 20 pixels from the middle: t = -0.5, weight 0.54.
    EXPECT_NEAR(wide.m_lsf[0].r, 0.54 / kGreyLuma, 1e-9);
    EXPECT_NEAR(wide.m_lsf[kBins / 2].r, 1.0 / kGreyLuma, 1e-9);

    CChromaticData narrow = Grey(ramp);
    ASSERT_TRUE(narrow.ComputeCurves(0, true, 10.0, false, 0.0));
    // Bins 10 pixels (100 bins) or more from the middle get weight 0.
    EXPECT_EQ(narrow.m_lsf[100].g, 0.0);
    EXPECT_EQ(narrow.m_lsf[300].g, 0.0);
    EXPECT_EQ(narrow.m_lsf[20].g, 0.0);
    EXPECT_GT(narrow.m_lsf[101].g, 0.0);
    EXPECT_GT(narrow.m_lsf[299].g, 0.0);

    CChromaticData plain = Grey(ramp);
    ASSERT_TRUE(plain.ComputeCurves(0, false, 10.0, false, 0.0));
    EXPECT_NEAR(plain.m_lsf[20].g, 1.0 / kGreyLuma, 1e-9);
}

TEST_F(CurveProcessing, MomentAndNegativeAreaComeFromTheUnscaledLSF)
{
    // ESF 0, then -0.1 at bin 199, 0.25 at 200, 1 from 201: two-point LSF -0.1, 0.35, 0.75
    // at bins 199..201, peak 201. With d = -0.2, -0.1, 0 pixels:
    // M2 = -0.1 * 0.04 + 0.35 * 0.01, M1 = -0.1 * -0.2 + 0.35 * -0.1, M0 = 1;
    // moment = (M2 / M0 - (M1 / M0)^2) * 400 / 399; negative area = -(3 * -0.1 / 10) / 3.
    CChromaticData c = Grey([](unsigned i) { return i < 199 ? 0.0 : i == 199 ? -0.1 : i == 200 ? 0.25 : 1.0; });
    ASSERT_TRUE(c.ComputeCurves(0, false, 40.0, false, 0.0));
    const double m2 = -0.1 * 0.04 + 0.35 * 0.01, m1 = -0.1 * -0.2 + 0.35 * -0.1;
    EXPECT_NEAR(c.m_lsf_moment.g, (m2 - m1 * m1) * 400.0 / 399.0, 1e-15);
    EXPECT_NEAR(c.m_lsf_neg_area, 0.01, 1e-15);
    EXPECT_NEAR(c.m_lsf[201].r, 0.75 / (0.75 * kGreyLuma), 1e-15);
    // Undershoot and overshoot over R, G, B and the luminance.
    EXPECT_NEAR(c.m_esf_min, -0.1 * kGreyLuma, 1e-15);
    EXPECT_DOUBLE_EQ(c.m_esf_max, std::max(1.0, kGreyLuma));
}

TEST_F(CurveProcessing, NormalisesEachChannelAndKeepsTheRawColours)
{
    CChromaticData c(kBins, -20, 20);
    for (unsigned i = 0; i < kBins; ++i)
        c.m_esf[i] = i < 200 ? RGBTriple{0.2, -0.1, 0.5} : RGBTriple{0.6, 1.2, 0.9};
    ASSERT_TRUE(c.ComputeCurves(0, true, 40.0, true, 0.0));
    // 0.2 * 255 + 0.5 = 51.5 -> 51; -0.1 is limited to 0, 1.2 to 255; 0.5 -> 128, 0.6 -> 153, 0.9 -> 230.
    EXPECT_EQ(c.m_colors[0], (51 << 16) | (0 << 8) | 128);
    EXPECT_EQ(c.m_colors[399], (153 << 16) | (255 << 8) | 230);
    EXPECT_EQ(c.m_esf[0].g, 0.0);
    EXPECT_EQ(c.m_esf[399].r, 1.0);
    // Equal normalised channels: no chromatic aberration anywhere.
    EXPECT_EQ(c.m_ca_area, 0.0);
}

TEST_F(CurveProcessing, ChromaticAberrationIsTheLargestChannelGapTimesTheBinWidth)
{
    // Red rises 3 bins before green and blue: |r - g| = 1 over bins 197..199.
    CChromaticData c(kBins, -20, 20);
    for (unsigned i = 0; i < kBins; ++i)
    {
        const double r = i < 197 ? 0.0 : 1.0, gb = i < 200 ? 0.0 : 1.0;
        c.m_esf[i] = {r, gb, gb};
    }
    ASSERT_TRUE(c.ComputeCurves(1, true, 40.0, true, 0.0));
    EXPECT_EQ(c.m_ca[196], 0.0);
    EXPECT_EQ(c.m_ca[197], 1.0);
    EXPECT_EQ(c.m_ca[199], 1.0);
    EXPECT_EQ(c.m_ca[200], 0.0);
    EXPECT_NEAR(c.m_ca_area, 3 * kBinWidth, 1e-15);
}

TEST_F(CurveProcessing, ChannelWithEqualEndsCannotBeNormalised)
{
    CChromaticData flat(kBins, -20, 20);
    for (unsigned i = 0; i < kBins; ++i)
        flat.m_esf[i] = {i < 200 ? 0.0 : 1.0, 0.5, i < 200 ? 0.0 : 1.0};
    EXPECT_FALSE(flat.ComputeCurves(0, true, 40.0, true, 0.0));

    // Green has equal ends but a bump next to the first bin: smoothing would make the ends
    // differ by a trace, and the channel would be blown up instead of rejected.
    CChromaticData bumped(kBins, -20, 20);
    for (unsigned i = 0; i < kBins; ++i)
        bumped.m_esf[i] = {i < 200 ? 0.0 : 1.0, i == 3 ? 0.9 : 0.5, i < 200 ? 0.0 : 1.0};
    EXPECT_FALSE(bumped.ComputeCurves(0, true, 40.0, true, 1.0));
}

TEST_F(CurveProcessing, RecordOfFewerThanThreeBinsIsLeftAlone)
{
    CChromaticData c(2, -20, 20);
    c.m_esf[0] = {0.25, 0.25, 0.25};
    c.m_esf[1] = {0.25, 0.25, 0.25};
    EXPECT_TRUE(c.ComputeCurves(0, true, 40.0, true, 0.0));
    EXPECT_EQ(c.m_esf[1].r, 0.25);
    EXPECT_EQ(c.m_colors[0], 0);
}

TEST_F(CurveProcessing, DesharpSmoothsTheESFWithSigmaInPixels)
{
    const auto step = [](unsigned i) { return i < kBins / 2 ? 0.0 : 1.0; };
    CChromaticData sharp = Grey(step), smoothed = Grey(step);
    ASSERT_TRUE(sharp.ComputeCurves(0, false, 40.0, false, 0.0));
    ASSERT_TRUE(smoothed.ComputeCurves(0, false, 40.0, false, 1.0));
    EXPECT_EQ(sharp.m_esf[199].r, 0.0);
    // Sigma 1 pixel = 10 bins: the step's bin 199 gets the kernel's taps 31..60 out of 61.
    double below = 0.0, all = 0.0;
    for (int k = -30; k <= 30; ++k)
    {
        const double g = std::exp(-(k * k) / 200.0);
        all += g;
        below += k <= -1 ? g : 0.0;
    }
    EXPECT_NEAR(smoothed.m_esf[199].r, below / all, 1e-12);
}

// A kernel wider than the curve reaches no further than the curve's own length: every tap
// beyond it would read the repeated end bins anyway, and a sigma of a million bins would
// otherwise build millions of taps.
TEST(SmoothESF, KernelReachesNoFurtherThanTheCurve)
{
    RGBTriple esf[3] = {{0, 0, 0}, {0.5, 0.5, 0.5}, {1, 1, 1}};
    CChromaticData::SmoothESF(esf, 1e6, 3);
    // Half-width 3: seven taps of weight 1/7 to within 1e-11 (the Gaussian is flat over
    // them). Bin 0 reads bins 0, 0, 0, 0, 1, 2, 2 (the ends repeated), bin 1 reads
    // 0, 0, 0, 1, 2, 2, 2 and bin 2 reads 0, 0, 1, 2, 2, 2, 2.
    EXPECT_NEAR(esf[0].r, (0.5 + 2.0) / 7, 1e-9);
    EXPECT_NEAR(esf[1].g, (0.5 + 3.0) / 7, 1e-9);
    EXPECT_NEAR(esf[2].b, (0.5 + 4.0) / 7, 1e-9);

    // A sigma beyond any int stays a flat kernel of the same reach.
    RGBTriple wide[3] = {{0, 0, 0}, {0.5, 0.5, 0.5}, {1, 1, 1}};
    CChromaticData::SmoothESF(wide, 1e300, 3);
    EXPECT_NEAR(wide[0].r, (0.5 + 2.0) / 7, 1e-9);
}

TEST(ChromaticDataDivision, DividesTheFourCurvesOnly)
{
    CChromaticData c(4, -20, 20);
    c.m_esf[1] = {4.0, 8.0, 12.0};
    c.m_lsf[2] = {4.0, 4.0, 4.0};
    c.m_mtf[3] = {2.0, 2.0, 2.0};
    c.m_ca[0] = 1.0;
    c.m_colors[1] = 0x102030;
    c.m_ca_area = 5.0;
    c.m_mtf_peak = {3.0, 3.0, 3.0};
    c /= 4.0;
    EXPECT_EQ(c.m_esf[1].b, 3.0);
    EXPECT_EQ(c.m_lsf[2].g, 1.0);
    EXPECT_EQ(c.m_mtf[3].r, 0.5);
    EXPECT_EQ(c.m_ca[0], 0.25);
    EXPECT_EQ(c.m_colors[1], 0x102030);
    EXPECT_EQ(c.m_ca_area, 5.0);
    EXPECT_EQ(c.m_mtf_peak.r, 3.0);
}

} // namespace
