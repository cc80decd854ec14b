#include "app/settings_store.h"

#include "app/build_number.h"
#include "app/settings_values_io.h"
#include "dialogs/auto_roi_settings.h"
#include "dialogs/calculations_settings.h"
#include "dialogs/chess_board_settings.h"
#include "document/image_document.h"
#include "table/table_export_settings.h"
#include "view/plot_bar.h"

#include <type_traits>
#include <variant>

namespace
{

// Values the engine cannot measure with read as unreadable: a Hamming window of radius 0,
// a gamma of 0 or below, or more bins than its Fourier tables can hold. Those take three
// n x n tables of doubles for n = 40 x Subsampling bins: 384 MB at 100, five times the
// settings dialog's largest scale; at 1000 they would need 38 GB.
constexpr int kMaxSubsampling = 100;
bool UsableSubsampling(double subsampling) { return subsampling >= 1 && subsampling <= kMaxSubsampling; }
bool NonZero(double value) { return value != 0; }
bool Positive(double value) { return value > 0; }

// One stored value: its path and the variable it is read into and written from. The
// layout stamp, a constant, is written and never read.
struct StoredSetting
{
    const wchar_t* path;
    std::variant<int32_t*, bool*, double*, float*, const int32_t*> variable;
    bool (*usable)(double value) = nullptr;
};

using C = CCalculationsSettings;
using E = CTableExportSettings;

// The order in which the settings are read and written.
const StoredSetting kSettings[] = {
    {L"Calculation/Subsampling", &C::Subsampling, UsableSubsampling},
    {L"Calculation/Interpolation", &C::Interpolation},
    {L"Calculation/EdgeDetection", &C::EdgeDetection},
    {L"Calculation/ColorConversion", &C::ColorConversion},
    {L"Calculation/DifferenceSheme", &C::DifferenceSheme},
    {L"Calculation/LinearRegression", &C::LinearRegression},
    {L"Calculation/LSFMaxAlign", &C::LSFMaxAlign},
    {L"Calculation/HammingOn", &C::HammingOn},
    {L"Calculation/HammingR", &C::HammingR, NonZero},
    {L"Calculation/DFTCorrection", &C::DFTCorrection},
    {L"Calculation/DefaultGamma", &C::DefaultGamma, Positive},
    {L"Calculation/DefaultDesharp", &C::DefaultDesharp},
    {L"Calculation/DefaultMTF", &C::DefaultMTF},
    {L"Calculation/mSensorWidth", &C::mSensorWidth},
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
    {L"AutoROI/AngleTol", &CAutoROISettings::AngleTol},
    {L"AutoROI/MinDist", &CAutoROISettings::MinDist},
    {L"AutoROI/MaxDist", &CAutoROISettings::MaxDist},
    {L"AutoROI/EdgeOrient", &CAutoROISettings::EdgeOrient},
    {L"CBSet/angle", &CChessBoardSettings::angle},
    {L"CBSet/W", &CChessBoardSettings::W},
    {L"CBSet/H", &CChessBoardSettings::H},
    {L"CBSet/cW", &CChessBoardSettings::cW},
    {L"CBSet/cH", &CChessBoardSettings::cH},
    {L"CBSet/antial", &CChessBoardSettings::antial},
    {L"CBSet/dark", &CChessBoardSettings::dark},
    {L"CBSet/hili", &CChessBoardSettings::hili},
    {L"Plot/antialiasing_scale", &CPlotBar::antialiasing_scale},
    {L"Plot/font_size", &CPlotBar::font_size},
    {L"Build", &kBuildNumber},
    {L"Doc/m_level", &CImageDocument::m_level},
    {L"Doc/m_cpp", &CImageDocument::m_cpp},
    {L"Doc/m_rise", &CImageDocument::m_rise},
    {L"Doc/m_use_mean_data", &CImageDocument::m_use_mean_data},
};

bool Read(const wxString& path, int32_t& value) { return ReadRegLong(path, value); }
bool Read(const wxString& path, bool& value) { return ReadRegBool(path, value); }
bool Read(const wxString& path, double& value) { return ReadRegDouble(path, value); }
bool Read(const wxString& path, float& value) { return ReadRegFloat(path, value); }

bool Write(const wxString& path, int32_t value) { return WriteRegLong(path, value); }
bool Write(const wxString& path, bool value) { return WriteRegBool(path, value); }
bool Write(const wxString& path, double value) { return WriteRegDouble(path, value); }
bool Write(const wxString& path, float value) { return WriteRegFloat(path, value); }

} // namespace

void LoadSettings()
{
    for (const StoredSetting& setting : kSettings)
        std::visit(
            [&setting](auto* variable) {
                if constexpr (!std::is_const_v<std::remove_pointer_t<decltype(variable)>>)
                {
                    auto value = *variable;
                    if (Read(setting.path, value) && (!setting.usable || setting.usable(value)))
                        *variable = value;
                }
            },
            setting.variable);
    CCalculationsSettings::UpdateSettingsTexts();
}

void SaveSettings()
{
    // A value that cannot be written is left out; the others are still written.
    for (const StoredSetting& setting : kSettings)
        std::visit([&setting](const auto* variable) { Write(setting.path, *variable); }, setting.variable);
}
