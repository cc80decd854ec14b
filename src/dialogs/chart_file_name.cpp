/*
 * Formats the default chart name with the angle to one decimal: 2400 x 1800, 2 x 2 cells and 0
 * degrees give chart2400x1800_2_2(0.0deg).
 */
#include "dialogs/chart_file_name.h"

#include "platform/c_format.h"

wxString ChartFileName(int32_t width, int32_t height, int32_t cells_across, int32_t cells_down, double angle)
{
    return FormatC("chart%dx%d_%d_%d(%.1fdeg)", width, height, cells_across, cells_down, angle);
}
