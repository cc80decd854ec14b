/*
 * Renames a docked pane through the main frame's pane manager. Without a main frame, for a window
 * the manager does not dock, or when the caption is unchanged, it does nothing and skips the
 * relayout.
 */
#include "view/pane_caption.h"

#include "view/main_frame_services.h"

#include <wx/aui/framemanager.h>
#include <wx/window.h>

void SetPaneCaption(wxWindow& window, const wxString& caption)
{
    IMainFrameServices* services = GetMainFrameServices();
    if (!services)
        return;
    wxAuiManager& manager = services->GetPaneManager();
    wxAuiPaneInfo& pane = manager.GetPane(&window);
    if (!pane.IsOk() || pane.caption == caption)
        return;
    pane.Caption(caption);
    window.SetLabel(caption);
    manager.Update();
}
