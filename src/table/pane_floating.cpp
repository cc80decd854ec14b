/*
 * Flips a window's AUI pane between floating and docked; it returns quietly when the window has no
 * manager or no valid pane.
 */
#include "table/pane_floating.h"

#include <wx/defs.h> // before the AUI headers, which test its settings
#include <wx/aui/framemanager.h>

void TogglePaneFloating(wxWindow& window)
{
    wxAuiManager* manager = wxAuiManager::GetManager(&window);
    if (manager == nullptr)
        return;
    wxAuiPaneInfo& pane = manager->GetPane(&window);
    if (!pane.IsOk())
        return;
    pane.SetFlag(wxAuiPaneInfo::optionFloating, !pane.IsFloating());
    // Update applies the changed flag; without it the pane stays where it is.
    manager->Update();
}
