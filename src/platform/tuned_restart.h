#pragma once

#include <optional>
#include <string>
#include <vector>

// Two settings that the C library's allocator and the OpenMP runtime read only while a process
// starts, so a program gets them by starting itself once more with them in its environment:
// large blocks (decoded images, the detector's grey image, the Fourier tables) go on transparent
// huge pages, which makes their first touch several times cheaper, and the threads of a parallel
// loop sleep while they wait instead of spinning, which leaves the cores to other work.

// The variable that marks a process started again by RestartTuned. Present at start, it also
// keeps a process from being started again.
extern const char kRestartMarker[];

// The variables that decide the settings: GLIBC_TUNABLES and the OpenMP wait variables.
std::vector<std::string> SettingVariables();

// The environment ("NAME=value" entries, in order) to start again with: environment with the
// settings it lacks added, and the marker. The huge-page tunable is appended to a
// GLIBC_TUNABLES that does not name it; the wait policy is added when no OpenMP wait variable is
// there. A value the user set is never replaced. Nothing when no setting is missing or when the
// marker is there.
std::optional<std::vector<std::string>> TunedEnvironment(const std::vector<std::string>& environment);

// Called first in main(), before threads start or files open. When TunedEnvironment asks for it,
// executes this program again in the same process (same arguments, open files and standard
// streams, so the caller sees the exit code of the run that measures) and does not return.
// Returns when no setting is missing, in the process started again (the marker then taken out of
// its environment), and when the new start fails (the program then runs without the settings).
void RestartTuned(char** argv);
