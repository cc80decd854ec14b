#include "dialogs/calculations_presets.h"

#include "dialogs/calculations_settings.h"

// Linear interpolation, intensity-based edge, BT.709, [-1, 0, 1], every correction on.
const CalculationsPreset kDefaultCalculations = {10, 0, 1, 1, 1, true, true, true, 40.0, true, "%.2f"};
// Supersampling 4 with nearest-neighbour binning and a Hamming-windowed centroid edge.
const CalculationsPreset kISO12233Calculations = {4, 1, 2, 1, 1, true, true, true, 40.0, true, "%.1f"};

void ApplyCalculationsPreset(const CalculationsPreset& preset)
{
    CCalculationsSettings::Subsampling = preset.Subsampling;
    CCalculationsSettings::Interpolation = preset.Interpolation;
    CCalculationsSettings::EdgeDetection = preset.EdgeDetection;
    CCalculationsSettings::ColorConversion = preset.ColorConversion;
    CCalculationsSettings::DifferenceSheme = preset.DifferenceSheme;
    CCalculationsSettings::LinearRegression = preset.LinearRegression;
    CCalculationsSettings::LSFMaxAlign = preset.LSFMaxAlign;
    CCalculationsSettings::HammingOn = preset.HammingOn;
    CCalculationsSettings::HammingR = preset.HammingR;
    CCalculationsSettings::DFTCorrection = preset.DFTCorrection;
}
