#include "table/row_grid.h"

#include "table/table_context_menu.h"

#include <wx/menu.h>

wxIMPLEMENT_CLASS(CRowGrid, wxGrid);

// clang-format off
wxBEGIN_EVENT_TABLE(CRowGrid, wxGrid)
    EVT_GRID_CELL_RIGHT_CLICK(CRowGrid::OnContextMenu)
    EVT_GRID_LABEL_RIGHT_CLICK(CRowGrid::OnContextMenu)
wxEND_EVENT_TABLE()
// clang-format on

CRowGrid::CRowGrid(wxWindow* parent, wxWindow& menu_window, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& name)
    : wxGrid(parent, id, pos, size, style, name), m_menu_window(menu_window)
{
}

void CRowGrid::OnContextMenu(wxGridEvent&)
{
    // Shown at the pointer; returns when the menu has closed and its command has run.
    const std::unique_ptr<wxMenu> menu = CreateTableContextMenu();
    m_menu_window.PopupMenu(menu.get());
}
