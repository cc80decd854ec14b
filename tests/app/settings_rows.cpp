/*
 * Lists every stored setting with its path, the static variable behind it, its default and a
 * second value with the text that value is stored as. The variant pointer lets the helpers below
 * read, convert and assign any of these variables as a double, whatever its type. RestoreDefaults
 * puts the program back to its first-run state between tests. StoredText and StoreText look at, or
 * plant, the raw text in the settings file without going through the typed readers and writers.
 */
#include "settings_rows.h"

#include "dialogs/auto_roi_settings.h"
#include "dialogs/calculations_settings.h"
#include "dialogs/chess_board_settings.h"
#include "document/image_document.h"
#include "platform/settings_file.h"
#include "table/table_export_settings.h"
#include "view/plots/plot_bar.h"

using C = CCalculationsSettings;
using E = CTableExportSettings;

// Built on the first call and kept for the rest of the run. The type of each variable picks the
// variant alternative, so defaults and other values are all given as doubles and converted by
// Assign. Every other value differs from its default, so a row that a save or load skipped would
// still show its default and be caught. Initial_H takes a negative number so that the sign also
// makes the round trip.
const std::vector<SettingRow>& AllSettings()
{
    // Other values: stored as "%g" with six significant digits for doubles and floats
    // (so each is chosen to come back exactly), decimal for integers, 1/0 for booleans.
    static const std::vector<SettingRow> rows = {
        {"Calculation/Subsampling", &C::Subsampling, 10, 4, "4"},
        {"Calculation/Interpolation", &C::Interpolation, 0, 1, "1"},
        {"Calculation/EdgeDetection", &C::EdgeDetection, 1, 2, "2"},
        {"Calculation/ColorConversion", &C::ColorConversion, 1, 0, "0"},
        {"Calculation/DifferenceSheme", &C::DifferenceSheme, 1, 0, "0"},
        {"Calculation/LinearRegression", &C::LinearRegression, 1, 0, "0"},
        {"Calculation/LSFMaxAlign", &C::LSFMaxAlign, 1, 0, "0"},
        {"Calculation/HammingOn", &C::HammingOn, 1, 0, "0"},
        {"Calculation/HammingR", &C::HammingR, 40.0, 23.5, "23.5"},
        {"Calculation/DFTCorrection", &C::DFTCorrection, 1, 0, "0"},
        {"Calculation/DefaultGamma", &C::DefaultGamma, 1.0, 2.2, "2.2"},
        {"Calculation/DefaultDesharp", &C::DefaultDesharp, 0.0, 0.35, "0.35"},
        {"Calculation/DefaultMTF", &C::DefaultMTF, 50, 20, "20"},
        {"Calculation/mSensorWidth", &C::mSensorWidth, 23.2, 36.0, "36"},
        {"Calculation/mUseEXIFData", &C::mUseEXIFData, 1, 0, "0"},
        {"Calculation/Initial_W", &C::Initial_W, 0, 6000, "6000"},
        {"Calculation/Initial_H", &C::Initial_H, 0, -4000, "-4000"},
        {"Export/EXPORT_FILE_INFO", &E::EXPORT_FILE_INFO, 1, 0, "0"},
        {"Export/EXPORT_EXIF_INFO", &E::EXPORT_EXIF_INFO, 0, 1, "1"},
        {"Export/EXPORT_ROI_INFO", &E::EXPORT_ROI_INFO, 1, 0, "0"},
        {"Export/EXPORT_ADDROI_INFO", &E::EXPORT_ADDROI_INFO, 1, 0, "0"},
        {"Export/EXPORT_CHR_INFO", &E::EXPORT_CHR_INFO, 1, 0, "0"},
        {"Export/EXPORT_MTF50_INFO", &E::EXPORT_MTF50_INFO, 1, 0, "0"},
        {"Export/EXPORT_MTFUSER_INFO", &E::EXPORT_MTFUSER_INFO, 0, 1, "1"},
        {"Export/EXPORT_MTFBYFREQ_INFO", &E::EXPORT_MTFBYFREQ_INFO, 0, 1, "1"},
        {"Export/EXPORT_MTFNYQUIST_INFO", &E::EXPORT_MTFNYQUIST_INFO, 0, 1, "1"},
        {"Export/EXPORT_1090RISE_INFO", &E::EXPORT_1090RISE_INFO, 1, 0, "0"},
        {"Export/EXPORT_USERRISE_INFO", &E::EXPORT_USERRISE_INFO, 0, 1, "1"},
        {"Export/EXPORT_NOISESH_INFO", &E::EXPORT_NOISESH_INFO, 1, 0, "0"},
        {"Export/EXPORT_NOISEHI_INFO", &E::EXPORT_NOISEHI_INFO, 1, 0, "0"},
        {"AutoROI/AngleTol", &CAutoROISettings::AngleTol, 2.0, 3.5, "3.5"},
        {"AutoROI/MinDist", &CAutoROISettings::MinDist, 0.0, 0.25, "0.25"},
        {"AutoROI/MaxDist", &CAutoROISettings::MaxDist, 1.0, 0.75, "0.75"},
        {"AutoROI/EdgeOrient", &CAutoROISettings::EdgeOrient, 15, 5, "5"},
        {"CBSet/angle", &CChessBoardSettings::angle, 0.0, 4.5, "4.5"},
        {"CBSet/W", &CChessBoardSettings::W, 2400, 1024, "1024"},
        {"CBSet/H", &CChessBoardSettings::H, 1800, 768, "768"},
        {"CBSet/cW", &CChessBoardSettings::cW, 2, 8, "8"},
        {"CBSet/cH", &CChessBoardSettings::cH, 2, 6, "6"},
        {"CBSet/antial", &CChessBoardSettings::antial, 1, 0, "0"},
        {"CBSet/dark", &CChessBoardSettings::dark, 0, 30, "30"},
        {"CBSet/hili", &CChessBoardSettings::hili, 255, 220, "220"},
        {"Plot/antialiasing_scale", &CPlotBar::antialiasing_scale, 2, 4, "4"},
        {"Plot/font_size", &CPlotBar::font_size, 2, 0, "0"},
        {"Doc/m_level", &CImageDocument::m_level, 30, 50, "50"},
        {"Doc/m_cpp", &CImageDocument::m_cpp, 0.1, 0.125, "0.125"},
        {"Doc/m_rise", &CImageDocument::m_rise, 10, 20, "20"},
        {"Doc/m_use_mean_data", &CImageDocument::m_use_mean_data, 0, 1, "1"},
    };
    return rows;
}

// Widens what the variable holds to double: a bool reads as 0 or 1, and a float gives its exact
// float value, so 2.1f reads as 2.0999999046...
double ValueOf(const SettingRow& row)
{
    return std::visit([](auto* variable) { return static_cast<double>(*variable); }, row.variable);
}

// Converts value to the row's type and back, so it can be compared with ValueOf after a load. For
// a float row, 23.2 becomes 23.200000762939453. For an int32_t row, 12.5 truncates to 12. For a
// bool row, any nonzero value becomes 1.
double AsHeldBy(const SettingRow& row, double value)
{
    return std::visit(
        [value](auto* variable) {
            return static_cast<double>(static_cast<std::remove_pointer_t<decltype(variable)>>(value));
        },
        row.variable);
}

// Stores value converted to the variable's type. The callers here pass a row's own default or
// other value, and each of those is chosen to fit the row's type.
void Assign(const SettingRow& row, double value)
{
    std::visit([value](auto* variable) { *variable = static_cast<std::remove_pointer_t<decltype(variable)>>(value); },
               row.variable);
}

void RestoreDefaults()
{
    for (const SettingRow& row : AllSettings())
        Assign(row, row.default_value);
    // The three texts are built from the loaded values (the store tests check settings_code after
    // LoadSettings). Emptying them keeps one test's texts from reaching the next test.
    C::settings_code.clear();
    C::settings_summary.clear();
    C::settings_block.clear();
}

// Read leaves text untouched when path has no entry, so the result is empty in that case.
wxString StoredText(const char* path)
{
    wxString text;
    SettingsFile().Read(path, text);
    return text;
}

void StoreText(const char* path, const char* text)
{
    SettingsFile file;
    file.Write(path, text);
    // Flushing before returning puts the entry on disk explicitly, instead of relying on whatever
    // the file object does when it is destroyed.
    file.Flush();
}
