/*
 * Holds the two method presets of the calculation settings dialog and copies one of them into the
 * class-wide calculation settings.
 */
#include "dialogs/calculations_presets.h"

#include "settings/calculations_settings_values.h"

// Linear interpolation, intensity-based edge, BT.709, [-1, 0, 1], every correction on.
const CalculationsPreset kDefaultCalculations = {10, 0, 1, 1, 1, true, true, true, 40.0, true, 2};
// Supersampling 4 with nearest-neighbour binning and a Hamming-windowed centroid edge.
const CalculationsPreset kISO12233Calculations = {4, 1, 2, 1, 1, true, true, true, 40.0, true, 1};

// Copies ten of the preset's fields. radius_decimals is not a setting and is read only by the
// dialog. Nothing here refreshes a control, so the dialog redisplays the settings itself.
void ApplyCalculationsPreset(const CalculationsPreset& preset)
{
    CCalculationsSettingsValues::Subsampling = preset.Subsampling;
    CCalculationsSettingsValues::Interpolation = preset.Interpolation;
    CCalculationsSettingsValues::EdgeDetection = preset.EdgeDetection;
    CCalculationsSettingsValues::ColorConversion = preset.ColorConversion;
    CCalculationsSettingsValues::DifferenceSheme = preset.DifferenceSheme;
    CCalculationsSettingsValues::LinearRegression = preset.LinearRegression;
    CCalculationsSettingsValues::LSFMaxAlign = preset.LSFMaxAlign;
    CCalculationsSettingsValues::HammingOn = preset.HammingOn;
    CCalculationsSettingsValues::HammingR = preset.HammingR;
    CCalculationsSettingsValues::DFTCorrection = preset.DFTCorrection;
}
