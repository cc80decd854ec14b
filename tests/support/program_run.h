#pragma once

#include <string>
#include <vector>

namespace testsupport
{

// What a program run as a child process did.
struct ProgramRun
{
    int exit_code = -1;        // 0..255; 128 + the signal's number when a signal ended it
    std::string output;        // standard output and standard error, interleaved
    long peak_resident_kb = 0; // its resident memory's high-water mark
    double seconds = 0.0;      // wall time from start to exit
};

// Runs program with the arguments and waits for it to end. Its environment is this
// process's, with the variables named in unset removed and the "NAME=value" entries of
// set added or replaced.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& set = {}, const std::vector<std::string>& unset = {});

} // namespace testsupport
