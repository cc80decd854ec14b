#pragma once

#include <wx/string.h>

#include <cstdint>

// Names of saved chessboard charts.

// "chart%dx%d_%d_%d(%.1fdeg)": the size, the cell counts and the angle.
wxString ChartFileName(int32_t width, int32_t height, int32_t cells_across, int32_t cells_down, double angle);

// The save dialog's filters: PNG, JPEG, BMP, TIFF and all files.
extern const char* const kChartFileWildcard;

// The path to save a chart under: the chosen path, with the chosen filter's extension
// added when the name has no image extension of its own (the default name ends in
// "deg)"), since the image's type follows the extension. "All files" adds ".png".
wxString ChartSavePath(const wxString& chosen, int filter_index);
