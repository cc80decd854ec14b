#pragma once

#include "table/results_grid.h"

#include <wx/panel.h>

class CMeasurementsGridTable;
class CRowGrid;

// The results table pane: a read-only grid over g_results, one row per results row with the
// image's file name as its label. The pane never reads documents; the table commands change
// the list and then notify the pane through IResultsGrid. A double click on the pane floats
// it, or docks it when it floats.
class CTableBar : public wxPanel, public IResultsGrid
{
public:
    // A pane without its grid until Init runs.
    explicit CTableBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                       const wxString& name = "panel");

    // Builds the grid over a new table, once, right after construction. The context menu
    // pops up on frame, whose handlers run its commands.
    void Init(wxWindow& frame);

    // Null before Init.
    CRowGrid* GetGrid() const { return mp_grid; }

    // IResultsGrid; the notifications do nothing before Init.
    void NotifyRowsAppended(unsigned count) override;
    void NotifyRowsDeleted(unsigned position, unsigned count) override;
    void FitRowLabels() override;
    std::vector<int> GetSelectedRows() const override;

private:
    void OnLeftDClick(wxMouseEvent& event);
    void SendTableMessage(int message, int first, int second);

    CRowGrid* mp_grid = nullptr;                 // a child window, destroyed with the pane
    CMeasurementsGridTable* mp_table = nullptr;  // owned by the grid

    wxDECLARE_CLASS(CTableBar);
    wxDECLARE_EVENT_TABLE();
};
