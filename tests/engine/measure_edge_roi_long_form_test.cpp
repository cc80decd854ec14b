// The measurement with every parameter and output on its own is the measurement with the
// parameters and outputs grouped: each value reaches its place.
#include "engine/edge_measurement.h"

#include "engine/chromatic_data.h"
#include "engine/luminance.h"
#include "support/measure_roi.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace
{

// No two parameters of one type share a value, so that a mix-up changes the result.
MeasureSettings Unusual()
{
    MeasureSettings s;
    // The range below spans 20 pixels, so 200 bins are 0.1 pixel wide; m_count is checked as 200
    // below, which shows the bin count reached the record.
    s.BinCount = 200;
    s.RangeMin = -10;
    s.RangeMax = 10;
    s.Interpolation = 1;
    s.LinearRegression = false;
    s.DFTCorrection = true;
    s.EdgeDetection = 2;
    s.DifferenceSheme = 0;
    s.LSFMaxAlign = false;
    s.HammingOn = true;
    s.HammingR = 12.0;
    s.Gamma = 2.2;
    s.Desharp = 0.7;
    s.QualityThreshold = 60;
    s.MaxCut = 70;
    // The window must still admit the slanted edge MakeSlantedEdge draws, because both
    // measurements are asserted to produce curves.
    s.AngleMin = 0.01;
    s.AngleMax = 0.5;
    s.MaxSD = 0.9;
    return s;
}

// Passes each MeasurementParameters field as an argument of its own and points each output at a
// field of the copy of start, so any output the call never writes keeps the caller's value.
Measurement LongForm(const RGBImage& image, const MeasurementParameters& p, Measurement start)
{
    // One int per pixel of the whole image; as the ESF builder tests show, passing a residual
    // buffer also gathers noise statistics and can make the measurement fail where it would go on
    // without one.
    std::vector<int> residual(static_cast<size_t>(image.width) * image.height);
    Measurement m = std::move(start);
    // reset takes ownership of the returned record; a null return leaves curves empty.
    m.curves.reset(MeasureEdgeROI(image.data(), image.width, 0, 0, image.width, image.height, p.BinCount, p.RangeMin,
                                  p.RangeMax, residual.data(), &m.Angle, m.EdgeStart, m.EdgeEnd, &m.Cut, &m.SD,
                                  &m.Noise, p.Interpolation, p.LinearRegression, p.DFTCorrection, p.EdgeDetection,
                                  p.DifferenceSheme, p.LSFMaxAlign, p.HammingOn, &m.Orientation, &m.Overexposed,
                                  &m.Underexposed, p.QualityThreshold, p.MaxCut, p.AngleMin, p.AngleMax, p.HammingR,
                                  p.Gamma, p.MaxSD, p.Desharp));
    return m;
}

// Every test here runs with luma weights 1, and TearDown restores 0 so that later tests start from
// the weights the other fixtures assume.
class MeasureEdgeROILongForm : public ::testing::Test
{
protected:
    void SetUp() override { SetLumaWeights(1); }
    void TearDown() override { SetLumaWeights(0); }
};

} // namespace

TEST_F(MeasureEdgeROILongForm, GivesTheGroupedMeasurement)
{
    EdgeSpec spec;
    // Noise makes the ESF, SD and noise figures depend on many pixels, so a parameter that reaches
    // the wrong place is unlikely to leave them unchanged.
    spec.noise_sigma = 3.0;
    const RGBImage image = MakeSlantedEdge(spec);
    const Measurement grouped = MeasureROI(image, 0, 0, image.width, image.height, Unusual());
    const Measurement single = LongForm(image, Unusual(), Measurement());
    ASSERT_NE(grouped.curves, nullptr);
    ASSERT_NE(single.curves, nullptr);
    ASSERT_EQ(single.curves->m_count, 200u);
    // Exact equality rather than a tolerance: both paths must do the same arithmetic on the same
    // values.
    for (unsigned k = 0; k < 200; ++k)
    {
        ASSERT_EQ(single.curves->m_esf[k].r, grouped.curves->m_esf[k].r) << k;
        ASSERT_EQ(single.curves->m_mtf[k].g, grouped.curves->m_mtf[k].g) << k;
    }
    EXPECT_EQ(single.Angle, grouped.Angle);
    EXPECT_EQ(single.EdgeStart[0], grouped.EdgeStart[0]);
    EXPECT_EQ(single.EdgeEnd[1], grouped.EdgeEnd[1]);
    EXPECT_EQ(single.Cut, grouped.Cut);
    EXPECT_EQ(single.SD, grouped.SD);
    EXPECT_EQ(single.Noise.m_noise_hi.b, grouped.Noise.m_noise_hi.b);
    EXPECT_EQ(single.Orientation, grouped.Orientation);
    EXPECT_EQ(single.Overexposed, grouped.Overexposed);
    EXPECT_EQ(single.Underexposed, grouped.Underexposed);
}

TEST_F(MeasureEdgeROILongForm, OutputsTheMeasurementDoesNotReachKeepTheCallersValues)
{
    EdgeSpec flat;
    flat.light = flat.dark; // fails the edge-quality test before the edge is located
    Measurement start;
    start.Angle = 7.0f;
    start.EdgeStart[0] = 3.0;
    start.Cut = 11.0f;
    start.SD = 13.0;
    start.Noise.m_noise.r = 17.0;
    const Measurement m = LongForm(MakeSlantedEdge(flat), MeasurementParameters{}, std::move(start));
    // The call returns null before writing Angle, the edge ends, Cut, SD or Noise, so each still
    // holds the value set on start.
    EXPECT_EQ(m.curves, nullptr);
    EXPECT_EQ(m.Angle, 7.0f);
    EXPECT_EQ(m.EdgeStart[0], 3.0);
    EXPECT_EQ(m.Cut, 11.0f);
    EXPECT_EQ(m.SD, 13.0);
    EXPECT_EQ(m.Noise.m_noise.r, 17.0);
    // Written whatever happens: a uniform block counts as orientation 1 (bottom wins ties).
    EXPECT_EQ(m.Orientation, 1);
}
