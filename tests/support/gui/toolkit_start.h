#pragma once

// Starts the windowing toolkit for a run nobody watches (GUI tests, benchmarks of windows):
// messages go to stderr instead of modal log windows, and debug traces are dropped as at the
// program's start-up. False, after saying so on stderr, when the toolkit cannot start.
bool StartToolkitUnattended(int& argc, char** argv);
