// The engine's parameters and the detector's search, read from the settings in force.
#include "document/measurement_settings.h"

#include "settings/auto_roi_settings_values.h"
#include "settings/calculations_settings_values.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

using S = CCalculationsSettingsValues;
using A = CAutoROISettingsValues;

// Compares every engine parameter field by field, since the struct is compared without an equality
// operator.
void ExpectSameParameters(const MeasurementParameters& a, const MeasurementParameters& b)
{
    EXPECT_EQ(a.BinCount, b.BinCount);
    EXPECT_EQ(a.RangeMin, b.RangeMin);
    EXPECT_EQ(a.RangeMax, b.RangeMax);
    EXPECT_EQ(a.Interpolation, b.Interpolation);
    EXPECT_EQ(a.LinearRegression, b.LinearRegression);
    EXPECT_EQ(a.DFTCorrection, b.DFTCorrection);
    EXPECT_EQ(a.EdgeDetection, b.EdgeDetection);
    EXPECT_EQ(a.DifferenceSheme, b.DifferenceSheme);
    EXPECT_EQ(a.LSFMaxAlign, b.LSFMaxAlign);
    EXPECT_EQ(a.HammingOn, b.HammingOn);
    EXPECT_EQ(a.HammingR, b.HammingR);
    EXPECT_EQ(a.Gamma, b.Gamma);
    EXPECT_EQ(a.Desharp, b.Desharp);
    EXPECT_EQ(a.QualityThreshold, b.QualityThreshold);
    EXPECT_EQ(a.MaxCut, b.MaxCut);
    EXPECT_EQ(a.AngleMin, b.AngleMin);
    EXPECT_EQ(a.AngleMax, b.AngleMax);
    EXPECT_EQ(a.MaxSD, b.MaxSD);
}

} // namespace

// The engine's defaults, which the tests and benchmarks measure with, are the default settings.
TEST(MeasurementSettings, TheDefaultSettingsGiveTheEnginesDefaults)
{
    // The argument is the de-sharpening amount, and 0.0 is what the engine's defaults must match.
    ExpectSameParameters(MeasurementParametersFromSettings(0.0), MeasurementParameters{});
    // A default-constructed search is the reference for each setting of the automatic ROI
    // detector.
    const ROISearch search = ROISearchFromSettings();
    const ROISearch defaults;
    EXPECT_EQ(search.MinDist, defaults.MinDist);
    EXPECT_EQ(search.MaxDist, defaults.MaxDist);
    EXPECT_EQ(search.EdgeOrient, defaults.EdgeOrient);
    EXPECT_EQ(search.MinAngle, defaults.MinAngle);
    EXPECT_EQ(search.MaxAngle, defaults.MaxAngle);
}

TEST(MeasurementSettings, EverySettingReachesItsParameter)
{
    // Each setting is moved off its default so that a parameter still taking its default value
    // would fail the comparison; subsampling 7 gives 7 x 40 = 280 bins.
    const ScopedValue<int> subsampling(S::Subsampling, 7);
    const ScopedValue<int32_t> interpolation(S::Interpolation, 3);
    const ScopedValue<bool> regression(S::LinearRegression, false);
    const ScopedValue<bool> correction(S::DFTCorrection, false);
    const ScopedValue<int32_t> detection(S::EdgeDetection, 2);
    const ScopedValue<int32_t> difference(S::DifferenceSheme, 0);
    const ScopedValue<bool> align(S::LSFMaxAlign, false);
    const ScopedValue<bool> hamming(S::HammingOn, false);
    const ScopedValue<double> radius(S::HammingR, 12.5);
    // The gamma parameter comes from the DefaultGamma setting.
    const ScopedValue<double> gamma(S::DefaultGamma, 2.2);
    // DefaultDesharp is set to 0.9 while 0.4 is passed in, so the test tells which of the two
    // reaches Desharp.
    const ScopedValue<double> default_desharp(S::DefaultDesharp, 0.9); // only the argument counts

    MeasurementParameters expected; // the ESF range and the limits of a hand-drawn rectangle
    expected.BinCount = 280;        // 7 x 40
    expected.Interpolation = 3;
    expected.LinearRegression = false;
    expected.DFTCorrection = false;
    expected.EdgeDetection = 2;
    expected.DifferenceSheme = 0;
    expected.LSFMaxAlign = false;
    expected.HammingOn = false;
    expected.HammingR = 12.5;
    expected.Gamma = 2.2;
    expected.Desharp = 0.4;
    // The expected Desharp is 0.4, the argument, not the 0.9 of the setting.
    ExpectSameParameters(MeasurementParametersFromSettings(0.4), expected);
}

TEST(MeasurementSettings, TheSearchTakesTheAutoROISettings)
{
    // 1.5, 0.25 and 0.75 are exact in binary floating point, so the float settings can be compared
    // with EXPECT_EQ against doubles below.
    const ScopedValue<float> tolerance(A::AngleTol, 1.5f);
    const ScopedValue<float> min_dist(A::MinDist, 0.25f);
    const ScopedValue<float> max_dist(A::MaxDist, 0.75f);
    // The orientation value is passed through unchanged.
    const ScopedValue<int32_t> orient(A::EdgeOrient, 6);
    const ROISearch search = ROISearchFromSettings();
    EXPECT_EQ(search.MinDist, 0.25);
    EXPECT_EQ(search.MaxDist, 0.75);
    EXPECT_EQ(search.EdgeOrient, 6);
    EXPECT_EQ(search.MinAngle, 3.5); // 1.5 degrees around 5
    EXPECT_EQ(search.MaxAngle, 6.5);
}
