#pragma once

#include <wx/string.h>

#include <cstdint>

// "chart%dx%d_%d_%d(%.1fdeg)": the default name of a saved chessboard chart, from its size,
// cell counts and angle.
wxString ChartFileName(int32_t width, int32_t height, int32_t cells_across, int32_t cells_down, double angle);
