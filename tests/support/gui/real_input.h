#pragma once

#include <wx/defs.h>
#include <wx/mousestate.h>
#include <wx/gdicmn.h>

class wxWindow;

namespace testsupport
{

// Input that goes through the X server like a user's, so the toolkit's whole path runs:
// focus, accelerators, capture, the events' order.

// Raises the window's top-level frame, gives the window the keyboard focus and waits until
// the toolkit reports it; false when the focus never arrived.
bool FocusWindow(wxWindow& window);

// Presses and releases one key (a wxKeyCode or a character) with the modifiers held
// (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT), sent to whichever window has the focus.
void PressKey(int keycode, int modifiers = wxMOD_NONE);

// Moves the pointer over client point `at` of the window and clicks the button there.
void ClickAt(wxWindow& window, const wxPoint& at, wxMouseButton button = wxMOUSE_BTN_LEFT);

} // namespace testsupport
