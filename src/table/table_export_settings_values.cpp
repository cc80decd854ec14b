/*
 * Defines the static export flags and their start-up values. The dialog's check boxes and presets
 * edit these flags in place, and the values match the Default preset's column.
 */
#include "table/table_export_settings.h"

bool CTableExportSettings::EXPORT_FILE_INFO = true;
bool CTableExportSettings::EXPORT_EXIF_INFO = false;
bool CTableExportSettings::EXPORT_ROI_INFO = true;
bool CTableExportSettings::EXPORT_ADDROI_INFO = true;
bool CTableExportSettings::EXPORT_CHR_INFO = true;
bool CTableExportSettings::EXPORT_MTF50_INFO = true;
bool CTableExportSettings::EXPORT_MTFUSER_INFO = false;
bool CTableExportSettings::EXPORT_MTFBYFREQ_INFO = false;
bool CTableExportSettings::EXPORT_MTFNYQUIST_INFO = false;
bool CTableExportSettings::EXPORT_1090RISE_INFO = true;
bool CTableExportSettings::EXPORT_USERRISE_INFO = false;
bool CTableExportSettings::EXPORT_NOISESH_INFO = true;
bool CTableExportSettings::EXPORT_NOISEHI_INFO = true;
