/*
 * Lists every stored setting with its path and variable, and loads or saves them all through one
 * SettingsFile. std::visit calls the Read or Write overload that matches each row's pointer type,
 * so a new setting needs only a new row in kSettings. Loading keeps a variable's value when its
 * stored text is missing, unreadable or refused by the row's check, then refreshes the calculation
 * settings' texts; saving writes every row, the build stamp included, then flushes once.
 */
#include "app/start/settings_store.h"

#include "app/settings_values_io.h"
#include "platform/settings_file.h"
#include "resources/version_text.h"
#include "settings/auto_roi_settings_values.h"
#include "settings/calculations_settings_values.h"
#include "settings/chess_board_settings_values.h"
#include "settings/document_settings_values.h"
#include "settings/plot_bar_values.h"
#include "settings/table_export_settings_values.h"

#include <type_traits>
#include <variant>

namespace
{

// One stored value: its path and the variable it is read into and written from. The
// layout stamp, a constant, is written and never read. Values the measurement cannot work
// with read as unreadable.
struct StoredSetting
{
    const wchar_t* path;
    // The pointed type picks the storage format: int32_t as decimal, bool as 1/0, double and float
    // as "%g" text; a const int32_t marks a row that is only written.
    std::variant<int32_t*, bool*, double*, float*, const int32_t*> variable;
    // Null takes any readable value; otherwise the value must pass this check after conversion to
    // double, so an int32_t, bool or float row's value is widened first.
    bool (*usable)(double value) = nullptr;
};

using C = CCalculationsSettingsValues;
using E = CTableExportSettingsValues;
using A = CAutoROISettingsValues;
using B = CChessBoardSettingsValues;
using D = CDocumentSettingsValues;
using P = CPlotBarValues;

// The order in which the settings are read and written.
const StoredSetting kSettings[] = {
    {L"Calculation/Subsampling", &C::Subsampling, C::IsUsableSubsampling},
    {L"Calculation/Interpolation", &C::Interpolation},
    {L"Calculation/EdgeDetection", &C::EdgeDetection},
    {L"Calculation/ColorConversion", &C::ColorConversion},
    {L"Calculation/DifferenceSheme", &C::DifferenceSheme},
    {L"Calculation/LinearRegression", &C::LinearRegression},
    {L"Calculation/LSFMaxAlign", &C::LSFMaxAlign},
    {L"Calculation/HammingOn", &C::HammingOn},
    {L"Calculation/HammingR", &C::HammingR, C::IsUsableHammingR},
    {L"Calculation/DFTCorrection", &C::DFTCorrection},
    {L"Calculation/DefaultGamma", &C::DefaultGamma, C::IsUsableGamma},
    {L"Calculation/DefaultDesharp", &C::DefaultDesharp, C::IsUsableDesharp},
    {L"Calculation/DefaultMTF", &C::DefaultMTF, C::IsUsableDefaultMTF},
    {L"Calculation/mSensorWidth", &C::mSensorWidth, C::IsUsableSensorWidth},
    {L"Calculation/mUseEXIFData", &C::mUseEXIFData},
    {L"Calculation/Initial_W", &C::Initial_W},
    {L"Calculation/Initial_H", &C::Initial_H},
    {L"Export/EXPORT_FILE_INFO", &E::EXPORT_FILE_INFO},
    {L"Export/EXPORT_EXIF_INFO", &E::EXPORT_EXIF_INFO},
    {L"Export/EXPORT_ROI_INFO", &E::EXPORT_ROI_INFO},
    {L"Export/EXPORT_ADDROI_INFO", &E::EXPORT_ADDROI_INFO},
    {L"Export/EXPORT_CHR_INFO", &E::EXPORT_CHR_INFO},
    {L"Export/EXPORT_MTF50_INFO", &E::EXPORT_MTF50_INFO},
    {L"Export/EXPORT_MTFUSER_INFO", &E::EXPORT_MTFUSER_INFO},
    {L"Export/EXPORT_MTFBYFREQ_INFO", &E::EXPORT_MTFBYFREQ_INFO},
    {L"Export/EXPORT_MTFNYQUIST_INFO", &E::EXPORT_MTFNYQUIST_INFO},
    {L"Export/EXPORT_1090RISE_INFO", &E::EXPORT_1090RISE_INFO},
    {L"Export/EXPORT_USERRISE_INFO", &E::EXPORT_USERRISE_INFO},
    {L"Export/EXPORT_NOISESH_INFO", &E::EXPORT_NOISESH_INFO},
    {L"Export/EXPORT_NOISEHI_INFO", &E::EXPORT_NOISEHI_INFO},
    {L"AutoROI/AngleTol", &A::AngleTol},
    {L"AutoROI/MinDist", &A::MinDist},
    {L"AutoROI/MaxDist", &A::MaxDist},
    {L"AutoROI/EdgeOrient", &A::EdgeOrient},
    {L"CBSet/angle", &B::angle},
    {L"CBSet/W", &B::W},
    {L"CBSet/H", &B::H},
    {L"CBSet/cW", &B::cW},
    {L"CBSet/cH", &B::cH},
    {L"CBSet/antial", &B::antial},
    {L"CBSet/dark", &B::dark},
    {L"CBSet/hili", &B::hili},
    {L"Plot/antialiasing_scale", &P::antialiasing_scale},
    {L"Plot/font_size", &P::font_size},
    {L"Build", &kBuildNumber},
    {L"Doc/m_level", &D::m_level, D::IsUsableLevel},
    {L"Doc/m_cpp", &D::m_cpp, D::IsUsableFrequency},
    {L"Doc/m_rise", &D::m_rise, D::IsUsableRise},
    {L"Doc/m_use_mean_data", &D::m_use_mean_data},
};

// The visitor's value type picks one of these overloads for each row.
bool Read(const SettingsFile& file, const wxString& path, int32_t& value) { return ReadRegLong(file, path, value); }
bool Read(const SettingsFile& file, const wxString& path, bool& value) { return ReadRegBool(file, path, value); }
bool Read(const SettingsFile& file, const wxString& path, double& value) { return ReadRegDouble(file, path, value); }
bool Read(const SettingsFile& file, const wxString& path, float& value) { return ReadRegFloat(file, path, value); }

bool Write(SettingsFile& file, const wxString& path, int32_t value) { return WriteRegLong(file, path, value); }
bool Write(SettingsFile& file, const wxString& path, bool value) { return WriteRegBool(file, path, value); }
bool Write(SettingsFile& file, const wxString& path, double value) { return WriteRegDouble(file, path, value); }
bool Write(SettingsFile& file, const wxString& path, float value) { return WriteRegFloat(file, path, value); }

} // namespace

void LoadSettings()
{
    // One file, read once, serves every row.
    const SettingsFile file;
    for (const StoredSetting& setting : kSettings)
        std::visit(
            [&file, &setting](auto* variable) {
                // Drops the write-only build stamp at compile time; without it the assignment
                // below would not compile for a const target.
                if constexpr (!std::is_const_v<std::remove_pointer_t<decltype(variable)>>)
                {
                    // A copy, so that a readable value the row's check refuses never reaches the
                    // variable, which keeps its previous value.
                    auto value = *variable;
                    // Short-circuit: the check runs only on a value that was read.
                    if (Read(file, setting.path, value) && (!setting.usable || setting.usable(value)))
                        *variable = value;
                }
            },
            setting.variable);
    // Runs after every row, so the texts show the loaded values.
    C::UpdateSettingsTexts();
}

void SaveSettings()
{
    // A value that cannot be written is left out; the others are still written.
    SettingsFile file;
    for (const StoredSetting& setting : kSettings)
        std::visit([&file, &setting](const auto* variable) { Write(file, setting.path, *variable); },
                   setting.variable);
    // The rows reach the user's settings file with this single flush.
    file.Flush();
}
