/*
 * Holds the table of export check boxes, each pointing at a static flag of CTableExportSettings
 * with its values in the three presets, plus the table of preset buttons. The flag functions walk
 * the box table by index, so entry k of ExportFlagValues is box k's flag. The backup is one
 * file-level copy that TakeExportFlagsBackup fills and RestoreExportFlagsBackup writes back.
 */
#include "table/table_export_presets.h"

#include "table/table_export_settings.h"

namespace
{

using S = CTableExportSettings;

// One copy per process, zero-initialised: a second backup replaces the first, and restoring before
// any backup sets every flag to false.
ExportFlagValues g_backup;

} // namespace

const std::array<ExportFlagBox, kExportFlagCount>& ExportFlagBoxes()
{
    // label, flag, then the flag's value in the presets Default, MTF and All
    static const std::array<ExportFlagBox, kExportFlagCount> boxes = {{
        {"Name of file", &S::EXPORT_FILE_INFO, {true, true, true}},
        {"Selected EXIF data", &S::EXPORT_EXIF_INFO, {false, false, true}},
        {"Base ROI info", &S::EXPORT_ROI_INFO, {true, false, true}},
        {"Additional ROI info", &S::EXPORT_ADDROI_INFO, {true, false, true}},
        {"Chromatic abberation", &S::EXPORT_CHR_INFO, {true, false, true}},
        {"MTF50", &S::EXPORT_MTF50_INFO, {true, true, true}},
        {"MTF user defined", &S::EXPORT_MTFUSER_INFO, {false, true, true}},
        {"MTF by user def. frequency", &S::EXPORT_MTFBYFREQ_INFO, {false, true, true}},
        {"MTF at Nyquist", &S::EXPORT_MTFNYQUIST_INFO, {false, true, true}},
        {"10-90% rise", &S::EXPORT_1090RISE_INFO, {true, false, true}},
        {"User defined rise", &S::EXPORT_USERRISE_INFO, {false, false, true}},
        {"Noise (shadows)", &S::EXPORT_NOISESH_INFO, {true, false, true}},
        {"Noise (highlights)", &S::EXPORT_NOISEHI_INFO, {true, false, true}},
    }};
    return boxes;
}

const std::array<ExportPresetButton, 3>& ExportPresetButtons()
{
    static const std::array<ExportPresetButton, 3> buttons = {{
        {"Default", kExportPresetDefaultId, ExportPreset::Default},
        {"MTF", kExportPresetMtfId, ExportPreset::MTF},
        {"All", kExportPresetAllId, ExportPreset::All},
    }};
    return buttons;
}

ExportFlagValues CurrentExportFlags()
{
    ExportFlagValues values;
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = *ExportFlagBoxes()[k].flag;
    return values;
}

void SetExportFlags(const ExportFlagValues& values)
{
    for (std::size_t k = 0; k < values.size(); ++k)
        *ExportFlagBoxes()[k].flag = values[k];
}

void ApplyExportPreset(ExportPreset preset)
{
    for (const ExportFlagBox& box : ExportFlagBoxes())
        *box.flag = box.preset[static_cast<std::size_t>(preset)];
}

void TakeExportFlagsBackup()
{
    g_backup = CurrentExportFlags();
}

void RestoreExportFlagsBackup()
{
    SetExportFlags(g_backup);
}
