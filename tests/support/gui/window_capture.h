#pragma once

#include <wx/image.h>

#include <string>

class wxWindow;

namespace testsupport
{

// What the X server shows of the window's client area once the window has repainted all of
// it; invalid when it never painted. The window must not be covered by another window.
wxImage CaptureClientArea(wxWindow& window);

// What the X server shows of the client area now, without asking the window to paint: for
// tests of what a partial repaint leaves alone.
wxImage CaptureClientAreaAsShown(wxWindow& window);

// The same as CaptureClientArea, saved as a PNG file for a person to look at; false when it cannot be written.
bool SaveClientArea(wxWindow& window, const std::string& path);

} // namespace testsupport
