/*
 * Initial on/off state of the thirteen column groups of the table exports. Eight start on: file,
 * ROI, additional ROI, chromatic aberration, MTF50, 10-90% rise, and both noise groups. The other
 * five start off: EXIF, user MTF, MTF by frequency, MTF at Nyquist and user rise.
 */
#include "settings/table_export_settings_values.h"

bool CTableExportSettingsValues::EXPORT_FILE_INFO = true;
bool CTableExportSettingsValues::EXPORT_EXIF_INFO = false;
bool CTableExportSettingsValues::EXPORT_ROI_INFO = true;
bool CTableExportSettingsValues::EXPORT_ADDROI_INFO = true;
bool CTableExportSettingsValues::EXPORT_CHR_INFO = true;
bool CTableExportSettingsValues::EXPORT_MTF50_INFO = true;
bool CTableExportSettingsValues::EXPORT_MTFUSER_INFO = false;
bool CTableExportSettingsValues::EXPORT_MTFBYFREQ_INFO = false;
bool CTableExportSettingsValues::EXPORT_MTFNYQUIST_INFO = false;
bool CTableExportSettingsValues::EXPORT_1090RISE_INFO = true;
bool CTableExportSettingsValues::EXPORT_USERRISE_INFO = false;
bool CTableExportSettingsValues::EXPORT_NOISESH_INFO = true;
bool CTableExportSettingsValues::EXPORT_NOISEHI_INFO = true;
