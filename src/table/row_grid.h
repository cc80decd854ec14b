#pragma once

#include <wx/grid.h>

// The results table's grid window. A right click on a cell or on any label pops the table's
// context menu up on the menu window (the main frame), which then handles its commands as it
// handles the same commands from its own menus.
class CRowGrid : public wxGrid
{
public:
    // menu_window must outlive the grid (the main frame, an ancestor of every pane).
    CRowGrid(wxWindow* parent, wxWindow& menu_window, wxWindowID id = wxID_ANY,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxWANTS_CHARS | wxBORDER_STATIC, const wxString& name = "grid");

private:
    void OnContextMenu(wxGridEvent& event);

    wxWindow& m_menu_window;

    wxDECLARE_CLASS(CRowGrid);
    wxDECLARE_EVENT_TABLE();
};
