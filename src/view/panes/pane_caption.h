#pragma once

#include <wx/string.h>

class wxWindow;

// Gives the pane of window the caption, and the window the same label, when the caption
// differs from the one shown. A docked pane's caption bar is repainted; for any other the
// pane manager lays the frame out again.
void SetPaneCaption(wxWindow& window, const wxString& caption);
