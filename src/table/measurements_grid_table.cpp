#include "table/measurements_grid_table.h"

#include "platform/c_format.h"
#include "table/results_list.h"

#include <cmath>

namespace
{

const char* const kColumnLabels[CMeasurementsGridTable::COL_MAX] = {
    "ROI(WxH)", "ROI pos", "ROI angle", "CA", "MTF50", "10-90% rise", "Noise(sh)", "Noise(hi)", "MTF at Nyq.",
};

// The row of the list that the grid's row stands for; null past the end.
const ResultRecord* RowAt(int row)
{
    const std::vector<ResultRecord>& rows = g_results.Rows();
    if (row < 0 || static_cast<size_t>(row) >= rows.size())
        return nullptr;
    return &rows[static_cast<size_t>(row)];
}

// A figure without a value, such as the rises per picture height of a rise distance of 0 or
// the noise of a channel without contrast, leaves its cell empty, as in the exports.
wxString OneDecimal(double value)
{
    return std::isfinite(value) ? wxString::FromAscii(FormatFixedC(value, 1).c_str()) : wxString();
}

} // namespace

int CMeasurementsGridTable::GetNumberRows()
{
    return static_cast<int>(g_results.Size());
}

int CMeasurementsGridTable::GetNumberCols()
{
    return COL_MAX;
}

bool CMeasurementsGridTable::IsEmptyCell(int, int)
{
    return false;
}

wxString CMeasurementsGridTable::GetValue(int row, int col)
{
    const ResultRecord* record = RowAt(row);
    if (record == nullptr)
        return wxString();
    switch (col)
    {
    case 0:
        return wxString::FromAscii(FormatC("%dx%d", record->m_box_w, record->m_box_h).c_str());
    case 1:
        return OneDecimal(record->m_dist_center);
    case 2:
        return OneDecimal(record->m_angle);
    case 3:
        return OneDecimal(record->m_ca);
    case 4:
        return OneDecimal(record->m_mtf50_lph);
    case 5:
        return OneDecimal(record->m_rise_ph);
    case 6:
        return OneDecimal(record->m_noise_sh);
    case 7:
        return OneDecimal(record->m_noise_hi);
    case 8:
        return OneDecimal(record->m_mtf_nyq);
    case COL_MAX:
        return "COL_MAX";
    default:
        wxFAIL_MSG("unknown column");
        return wxString();
    }
}

void CMeasurementsGridTable::SetValue(int, int, const wxString&)
{
    wxFAIL_MSG("shouldn't be called");
}

wxString CMeasurementsGridTable::GetRowLabelValue(int row)
{
    const ResultRecord* record = RowAt(row);
    return record != nullptr ? record->m_name : wxString();
}

wxString CMeasurementsGridTable::GetColLabelValue(int col)
{
    if (col < 0 || col >= COL_MAX)
        return wxString();
    return kColumnLabels[col];
}

void CMeasurementsGridTable::SetColLabelValue(int, const wxString&)
{
    wxFAIL_MSG("shouldn't be called");
}
