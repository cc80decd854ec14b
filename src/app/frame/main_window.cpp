#include "app/frame/main_window.h"

#include "app/frame/main_frame.h"
#include "app/frame/window_geometry.h"
#include "platform/settings_file.h"

#include <wx/display.h>
#include <wx/statusbr.h>

namespace
{

// Caption, system menu, minimise and maximise boxes and a resizable border (the frame adds
// its close box).
const long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

// GTK leaves the first window of a process where the window manager puts it, whatever place
// was asked, and a window maximised before the manager has shown it keeps no size of its own
// to return to (it un-maximises to its bare menu bar). So the frame opens unmaximised and,
// once the manager has shown it (its status bar paints), goes to its place and is maximised
// from there.
void PlaceOnceShown(CMainFrame& frame, const WindowGeometry& geometry)
{
    frame.GetStatusBar()->Bind(wxEVT_PAINT, [&frame, geometry, placed = false](wxPaintEvent& event) mutable {
        event.Skip();
        if (placed)
            return;
        placed = true;
        // Not while painting: moving lays the frame out again.
        frame.CallAfter([&frame, geometry] {
            frame.SetSize(wxRect(geometry.position, geometry.size));
            if (geometry.maximised)
                frame.Maximize();
        });
    });
}

} // namespace

CMainFrame* OpenMainWindow(wxDocManager& manager)
{
    const WindowGeometry geometry =
        ReadWindowGeometry(SettingsFile(), wxGetDisplaySize(), wxDisplay(0u).GetClientArea());
    // The title is replaced by the product's on the first idle event.
    auto* frame = new CMainFrame(&manager, "wxVorlin", geometry.position, geometry.size, kFrameStyle);
    g_main_frame = frame;
    frame->CreateLayout();
    PlaceOnceShown(*frame, geometry);
    frame->Show();
    return frame;
}
