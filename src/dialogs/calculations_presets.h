#pragma once

#include <cstdint>

// The two preset buttons of the calculation settings dialog. A preset sets the measurement
// method; the gamma, sensor width, default MTF level, de-sharp value and EXIF switch stay.
struct CalculationsPreset
{
    int Subsampling;
    int32_t Interpolation;
    int32_t EdgeDetection;
    int32_t ColorConversion;
    int32_t DifferenceSheme;
    bool LinearRegression;
    bool LSFMaxAlign;
    bool HammingOn;
    double HammingR;
    bool DFTCorrection;
    // Decimals of the radius field after the preset.
    int radius_decimals;
};

extern const CalculationsPreset kDefaultCalculations;  // "Default"
extern const CalculationsPreset kISO12233Calculations; // "ISO 12233"

// Sets the calculation settings that the preset holds.
void ApplyCalculationsPreset(const CalculationsPreset& preset);
