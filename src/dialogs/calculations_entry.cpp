/*
 * Turns the five text fields of the calculation settings dialog into numbers, checks each against
 * its range and names the first field that fails.
 */
#include "dialogs/calculations_entry.h"

#include "dialogs/number_entry.h"

#include <climits>

namespace
{

// The whole number of a field when it fits an int.
std::optional<int> ParseInt(const wxString& text)
{
    // A number beyond the int range, such as 3000000000, counts as no number, so the field fails
    // its range check.
    const std::optional<long long> value = ParseWholeNumber(text);
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace

std::optional<CalculationsEntryError> ReadCalculationsTexts(const CalculationsTexts& texts,
                                                            CalculationsNumbers& numbers)
{
    const std::optional<int> scale = ParseInt(texts.scale);
    const std::optional<int> default_mtf = ParseInt(texts.default_mtf);
    // Both whole numbers are stored before any check, so a valid default MTF is kept even when an
    // earlier field fails.
    if (scale)
        numbers.Subsampling = *scale;
    if (default_mtf)
        numbers.DefaultMTF = *default_mtf;

    // A scale of "3" is stored as 3, fails 4..20 and returns the scale error. The radius, gamma
    // and sensor width then keep their incoming values.
    if (!scale || !InRange(numbers.Subsampling, kScaleMin, kScaleMax))
        return CalculationsEntryError{CalculationsField::Scale, WholeRangeMessage(kScaleMin, kScaleMax)};
    if (!ParseRealNumber(texts.radius, numbers.HammingR) || !InRange(numbers.HammingR, kRadiusMin, kRadiusMax))
        return CalculationsEntryError{CalculationsField::Radius, RealRangeMessage(kRadiusMin, kRadiusMax)};
    if (!ParseRealNumber(texts.gamma, numbers.DefaultGamma) || !InRange(numbers.DefaultGamma, kGammaMin, kGammaMax))
        return CalculationsEntryError{CalculationsField::Gamma, RealRangeMessage(kGammaMin, kGammaMax)};
    if (!ParseRealNumber(texts.sensor_width, numbers.mSensorWidth) ||
        !InRange(numbers.mSensorWidth, kSensorWidthMin, kSensorWidthMax))
        return CalculationsEntryError{CalculationsField::SensorWidth,
                                      RealRangeMessage(kSensorWidthMin, kSensorWidthMax)};
    if (!default_mtf || !InRange(numbers.DefaultMTF, kDefaultMTFMin, kDefaultMTFMax))
        return CalculationsEntryError{CalculationsField::DefaultMTF,
                                      WholeRangeMessage(kDefaultMTFMin, kDefaultMTFMax)};
    return std::nullopt;
}
