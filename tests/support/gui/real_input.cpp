/*
 * Sends real keyboard and mouse input through the toolkit's input simulator and pumps events so
 * the resulting events reach their windows before the call returns.
 */
#include "support/gui/real_input.h"

#include "support/gui/gui_events.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace testsupport
{

bool FocusWindow(wxWindow& window)
{
    wxWindow* top = wxGetTopLevelParent(&window);
    if (top != nullptr)
    {
        top->Raise();
        // The window manager hands the focus to the frame first; ours follows.
        WaitUntil([top] { return static_cast<wxTopLevelWindow*>(top)->IsActive(); }, 2000);
    }
    window.SetFocus();
    return WaitUntil([&window] { return wxWindow::FindFocus() == &window; });
}

void PressKey(int keycode, int modifiers)
{
    wxUIActionSimulator simulator;
    simulator.Char(keycode, modifiers);
    PumpEvents();
}

void ClickAt(wxWindow& window, const wxPoint& at, wxMouseButton button)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(window.ClientToScreen(at));
    // The pointer move is pumped before the click, so the press lands where the pointer now is.
    PumpEvents();
    simulator.MouseClick(button);
    PumpEvents();
}

} // namespace testsupport
