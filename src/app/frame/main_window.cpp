#include "app/frame/main_window.h"

#include "app/frame/main_frame.h"
#include "app/frame/window_geometry.h"
#include "platform/settings_file.h"

#include <wx/display.h>

namespace
{

// Caption, system menu, minimise and maximise boxes and a resizable border (the frame adds
// its close box).
const long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

} // namespace

CMainFrame* OpenMainWindow(wxDocManager& manager)
{
    const WindowGeometry geometry =
        ReadWindowGeometry(SettingsFile(), wxGetDisplaySize(), wxDisplay(0u).GetClientArea().GetSize());
    // The title is replaced by the product's on the first idle event.
    auto* frame = new CMainFrame(&manager, "wxVorlin", geometry.position, geometry.size,
                                 kFrameStyle | (geometry.maximised ? wxMAXIMIZE : 0));
    g_main_frame = frame;
    frame->CreateLayout();
    frame->Show();
    return frame;
}
