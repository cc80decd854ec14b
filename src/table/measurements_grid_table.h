#pragma once

#include <wx/grid.h>

// The results grid's data source: every query reads g_results as it is now, so the grid
// shows the list's current rows without a copy. Read-only: the grid never edits it.
class CMeasurementsGridTable : public wxGridTableBase
{
public:
    // The number of columns.
    static constexpr int COL_MAX = 9;

    int GetNumberRows() override;
    int GetNumberCols() override;
    bool IsEmptyCell(int row, int col) override;
    // Empty for a row at or past the end of the list: a repaint may come between a change
    // of the list and the grid's notification of it.
    wxString GetValue(int row, int col) override;
    // Never called on a read-only grid; asserts and changes nothing.
    void SetValue(int row, int col, const wxString& value) override;
    // The row's image file name; empty past the end of the list.
    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int col) override;
    // Never called: the labels are fixed; asserts and changes nothing.
    void SetColLabelValue(int col, const wxString& label) override;
};
