#include "view/panes/pane_caption.h"

#include "view/main_frame_services.h"

#include <wx/aui/dockart.h>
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
    // A docked pane's caption bar lies right above its window, and the manager draws it from
    // the pane's caption: repainting that bar is enough. Laying the frame out again would
    // repaint every pane and plot at once, before they show the change themselves.
    const int height = manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    if (pane.IsDocked() && pane.HasCaption() && !pane.rect.IsEmpty() && manager.GetManagedWindow())
        manager.GetManagedWindow()->RefreshRect(wxRect(pane.rect.x, pane.rect.y - height, pane.rect.width, height),
                                                false);
    else
        manager.Update();
}
