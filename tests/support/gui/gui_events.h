#pragma once

#include <functional>

class wxWindow;

namespace testsupport
{

// Runs everything that is ready: native events, the toolkit's queued events and idle
// handlers, until nothing is left (or a window keeps asking for idle time). Never waits.
void PumpEvents();

// Pumps events until condition() holds or timeout_ms passes; true when it held. For what
// needs a round trip to the X server: focus, a window's first paint, a simulated input.
bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = 5000);

// Asks the window to repaint all of its client area and waits until its paint handler has
// run; false when no paint came (the window is hidden, or never reached the screen). A
// window just shown paints only once the window manager has mapped it.
bool RepaintAndWait(wxWindow& window, int timeout_ms = 5000);

} // namespace testsupport
