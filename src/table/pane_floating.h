#pragma once

class wxWindow;

// Floats the docked pane that shows window, or docks it again when it floats, through the
// pane manager that manages it; nothing when no pane manager manages window.
void TogglePaneFloating(wxWindow& window);
