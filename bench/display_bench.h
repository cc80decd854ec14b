#pragma once

class wxWindow;

// What the benchmarks of windows share: they need the toolkit started on a display.

// Starts the toolkit, runs the benchmarks named on the command line inside an active event
// loop and shuts everything down; main's result.
int RunBenchmarksOnDisplay(int argc, char** argv);

// Runs the native and queued events that are ready, without waiting for more.
void SettleEvents();

// Waits until the X server has drawn everything sent to it so far: reading a pixel of window
// back is a round trip, answered after every drawing request sent before it.
void WaitForDisplay(wxWindow& window);
