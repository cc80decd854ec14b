#pragma once

// The column groups that the table exports write (stored under "Export"), the data of the
// dialog CTableExportSettings.
class CTableExportSettingsValues
{
public:
    static bool EXPORT_FILE_INFO;       // "Name of file"
    static bool EXPORT_EXIF_INFO;       // "Selected EXIF data"
    static bool EXPORT_ROI_INFO;        // "Base ROI info"
    static bool EXPORT_ADDROI_INFO;     // "Additional ROI info"
    static bool EXPORT_CHR_INFO;        // "Chromatic abberation"
    static bool EXPORT_MTF50_INFO;      // "MTF50"
    static bool EXPORT_MTFUSER_INFO;    // "MTF user defined"
    static bool EXPORT_MTFBYFREQ_INFO;  // "MTF by user def. frequency"
    static bool EXPORT_MTFNYQUIST_INFO; // "MTF at Nyquist"
    static bool EXPORT_1090RISE_INFO;   // "10-90% rise"
    static bool EXPORT_USERRISE_INFO;   // "User defined rise"
    static bool EXPORT_NOISESH_INFO;    // "Noise (shadows)"
    static bool EXPORT_NOISEHI_INFO;    // "Noise (highlights)"
};
