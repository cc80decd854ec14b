#pragma once

#include <functional>

class wxWindow;

// What the benchmarks of windows share: they need the toolkit started on a display.

// Starts the toolkit, runs the benchmarks named on the command line inside an active event
// loop and shuts everything down; main's result. before_cleanup, when given, runs after the
// benchmarks while the event loop is still active: for windows that must close in order.
int RunBenchmarksOnDisplay(int argc, char** argv, const std::function<void()>& before_cleanup = nullptr);

// Runs the native and queued events that are ready, without waiting for more.
void SettleEvents();

// Runs events and idle passes until nothing is pending and no idle handler asks for another
// pass, then paints what is invalid in window and its children and waits for the X server:
// the window is idle, as a user would find it.
void SettleToIdle(wxWindow& window);

// Waits until the X server has drawn everything sent to it so far: reading a pixel of window
// back is a round trip, answered after every drawing request sent before it.
void WaitForDisplay(wxWindow& window);

// The same without reading anything back: the toolkit reads a pixel with a copy of the whole
// window, which costs more than a small repaint such as an outline tick.
void WaitForServer();
