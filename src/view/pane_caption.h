#pragma once

#include <wx/string.h>

class wxWindow;

// Gives the docked pane of window the caption, and the window the same label, when the
// caption differs from the one shown; the pane manager then lays the frame out again.
void SetPaneCaption(wxWindow& window, const wxString& caption);
