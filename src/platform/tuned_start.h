#pragma once

#include <string>
#include <vector>

// Two settings that the C library's allocator and the OpenMP runtime read only while a process
// starts, so the launcher that users run puts them into the program's environment and then
// starts the program: large blocks (decoded images, the detector's grey image, the Fourier
// tables) go on transparent huge pages, which makes their first touch several times cheaper,
// and the threads of a parallel loop sleep while they wait instead of spinning, which leaves
// the cores to other work. The program takes them out again at once, so that the processes it
// starts (the web browser) get the user's environment as it was.

// This process's environment: its "NAME=value" entries, in order.
std::vector<std::string> CurrentEnvironment();

// Every variable the launcher reads or writes: GLIBC_TUNABLES, the OpenMP wait variables, the
// user's values it keeps and the note it leaves for the program. (A user's own variable under
// the name of a kept value is kept too, under a longer name.)
std::vector<std::string> StartVariables();

// The environment ("NAME=value" entries, in order) to start the program with: environment with
// the settings it lacks added, and a note of what was changed, with the user's value of a
// changed variable. The huge-page tunable is appended to a GLIBC_TUNABLES that does not name it;
// the wait policy is added when no OpenMP wait variable is there. A value the user set is never
// replaced. The user's own variables of the launcher's names (a note, or a value kept under the
// prefix) are changed, or taken out beside a setting added fresh, and noted like a setting, so
// that they come back as they were.
// environment itself when no setting is missing and it holds no note.
std::vector<std::string> TunedEnvironment(const std::vector<std::string>& environment);

// Executes program in this process with the arguments argv and this process's environment as
// TunedEnvironment makes it: same open files and standard streams, so that the caller sees the
// program's exit code. Returns only when the program cannot be started (errno says why).
void StartTuned(const char* program, char** argv);

// Called first in the program's main, once the C library and the OpenMP runtime have read the
// settings: puts every variable named in the launcher's note back as the user had it (the
// user's value, or none) and takes the note away, or puts back the user's own note. Changes
// nothing in a program started directly, unless its environment holds a note of its own.
void RemoveStartSettings();
