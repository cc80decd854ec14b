#pragma once

#include "settings/calculations_settings_values.h"

#include <wx/string.h>

#include <optional>

// What the calculation settings dialog's five text fields hold when OK is pressed, and how
// they become settings.

enum class CalculationsField
{
    Scale,
    Radius,
    Gamma,
    SensorWidth,
    DefaultMTF
};

struct CalculationsTexts
{
    wxString scale;
    wxString radius;
    wxString gamma;
    wxString sensor_width;
    wxString default_mtf;
};

// The settings behind the five fields.
struct CalculationsNumbers
{
    int Subsampling = 0;
    double HammingR = 0.0;
    double DefaultGamma = 0.0;
    double mSensorWidth = 0.0;
    int DefaultMTF = 0;
};

// The field to select and focus, and the message to show in the "Error" box.
struct CalculationsEntryError
{
    CalculationsField field;
    wxString message;
};

// Accepted ranges, bounds included: the settings' own, which a stored value must keep too,
// except the scale, which a stored value may take from 1 to 100.
using Settings = CCalculationsSettingsValues;
constexpr int kScaleMin = 4, kScaleMax = 20;
constexpr double kRadiusMin = Settings::kMinHammingR, kRadiusMax = Settings::kMaxHammingR;
constexpr double kGammaMin = Settings::kMinGamma, kGammaMax = Settings::kMaxGamma;
constexpr double kSensorWidthMin = Settings::kMinSensorWidth, kSensorWidthMax = Settings::kMaxSensorWidth;
constexpr int kDefaultMTFMin = Settings::kMinDefaultMTF, kDefaultMTFMax = Settings::kMaxDefaultMTF;

// Reads the texts into numbers as OK does: both whole numbers first, each only when its field
// holds one; then the checks in field order, each real number stored as parsed before its range
// is tested, stopping at the first failure. A whole-number field that holds no number fails like
// a number out of its range. Nothing on success.
std::optional<CalculationsEntryError> ReadCalculationsTexts(const CalculationsTexts& texts,
                                                            CalculationsNumbers& numbers);
