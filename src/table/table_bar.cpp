/*
 * Builds the results pane: a CRowGrid over a CMeasurementsGridTable in a horizontal sizer. It
 * turns IResultsGrid notifications into grid table messages, which the grid's view processes.
 * Until Init runs, mp_table and mp_grid are null, so the notifications do nothing and
 * GetSelectedRows returns an empty list. A double click floats the pane or docks it again.
 */
#include "table/table_bar.h"

#include "table/measurements_grid_table.h"
#include "table/pane_floating.h"
#include "table/row_grid.h"

#include <wx/sizer.h>

namespace
{

// Every column wide enough for its label, and the figures right-aligned so that their
// decimal points line up down a column; the box size stays left-aligned like the names.
void ShapeColumns(wxGrid& grid)
{
    // Read before the loop, so no column is left narrower than the grid's default width, even when
    // its label is shorter.
    const int default_width = grid.GetDefaultColSize();
    grid.SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    for (int col = 0; col < grid.GetNumberCols(); ++col)
    {
        grid.AutoSizeColLabelSize(col);
        if (grid.GetColSize(col) < default_width)
            grid.SetColSize(col, default_width);
        // Column 0 keeps the left default alignment. SetColAttr hands each new attribute to the
        // grid, so it is not deleted here.
        if (col > 0)
        {
            auto* attr = new wxGridCellAttr;
            attr->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
            grid.SetColAttr(col, attr);
        }
    }
}

} // namespace

wxIMPLEMENT_CLASS(CTableBar, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CTableBar, wxPanel)
    EVT_LEFT_DCLICK(CTableBar::OnLeftDClick)
wxEND_EVENT_TABLE()
// clang-format on

CTableBar::CTableBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
}

void CTableBar::Init(wxWindow& frame)
{
    mp_table = new CMeasurementsGridTable;
    mp_grid = new CRowGrid(this, frame);
    // Passing true gives the grid ownership of the table, so mp_table is never deleted here.
    mp_grid->SetTable(mp_table, true, wxGrid::wxGridSelectCells);
    mp_grid->EnableDragColMove(true);
    mp_grid->EnableEditing(false);
    mp_grid->EnableDragRowSize(false);
    mp_grid->AutoSizeRows(true);
    mp_grid->SetRowLabelSize(wxGRID_AUTOSIZE);
    mp_grid->SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    ShapeColumns(*mp_grid);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(mp_grid, 1, wxEXPAND);
    SetSizer(sizer, true);
    sizer->SetSizeHints(this);
    // The size the sizer hints just gave becomes the pane's minimum, so docking cannot shrink the
    // grid below it.
    SetMinSize(GetSize());
    mp_grid->Show();
}

void CTableBar::NotifyRowsAppended(unsigned count)
{
    SendTableMessage(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(count), -1);
}

void CTableBar::NotifyRowsDeleted(unsigned position, unsigned count)
{
    SendTableMessage(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(position), static_cast<int>(count));
}

void CTableBar::FitRowLabels()
{
    if (mp_grid != nullptr)
        mp_grid->SetRowLabelSize(wxGRID_AUTOSIZE);
}

std::vector<int> CTableBar::GetSelectedRows() const
{
    if (mp_grid == nullptr)
        return {};
    const wxArrayInt rows = mp_grid->GetSelectedRows();
    return std::vector<int>(rows.begin(), rows.end());
}

void CTableBar::OnLeftDClick(wxMouseEvent&)
{
    TogglePaneFloating(*this);
}

void CTableBar::SendTableMessage(int message, int first, int second)
{
    // With no table or no view attached, no grid exists to update.
    if (mp_table == nullptr || mp_table->GetView() == nullptr)
        return;
    wxGridTableMessage notification(mp_table, message, first, second);
    mp_table->GetView()->ProcessTableMessage(notification);
}
