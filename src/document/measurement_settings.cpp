/*
 * Copies the user's calculation and auto-ROI settings into the parameter records that measurement
 * and ROI search take, and sets the luma weights. Each call reads the settings as they are at that
 * moment, so settings changed later affect only later calls. The angle window is centred on a
 * fixed nominal tilt.
 */
#include "document/measurement_settings.h"

#include "engine/luminance.h"
#include "settings/auto_roi_settings_values.h"
#include "settings/calculations_settings_values.h"

namespace
{

// The detector looks for edges tilted by AngleTol degrees around this.
constexpr double kNominalAngle = 5.0;

} // namespace

MeasurementParameters MeasurementParametersFromSettings(double desharp)
{
    using S = CCalculationsSettingsValues;
    MeasurementParameters parameters; // the ESF range and the limits are fixed
    // Forty bins for each subsampling step: subsampling 4 gives 160 bins.
    parameters.BinCount = static_cast<unsigned>(S::Subsampling) * 40;
    parameters.Interpolation = S::Interpolation;
    parameters.LinearRegression = S::LinearRegression;
    parameters.DFTCorrection = S::DFTCorrection;
    parameters.EdgeDetection = S::EdgeDetection;
    parameters.DifferenceSheme = S::DifferenceSheme;
    parameters.LSFMaxAlign = S::LSFMaxAlign;
    parameters.HammingOn = S::HammingOn;
    parameters.HammingR = S::HammingR;
    parameters.Gamma = S::DefaultGamma;
    // De-sharp comes from the caller: the document passes its own value, while RecalcSummary
    // passes the settings' default.
    parameters.Desharp = desharp;
    return parameters;
}

ROISearch ROISearchFromSettings()
{
    using A = CAutoROISettingsValues;
    ROISearch search;
    search.MinDist = A::MinDist;
    search.MaxDist = A::MaxDist;
    search.EdgeOrient = A::EdgeOrient;
    // The window is symmetric about the nominal angle: a tolerance of 3 gives 2 to 8 degrees.
    search.MinAngle = kNominalAngle - A::AngleTol;
    search.MaxAngle = kNominalAngle + A::AngleTol;
    return search;
}

void SetLuminanceWeightsFromSettings()
{
    // This sets global weights, which every later measurement uses until it is called again.
    SetLumaWeights(CCalculationsSettingsValues::ColorConversion);
}
