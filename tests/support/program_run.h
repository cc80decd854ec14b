#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport
{

// What a program run as a child process did.
struct ProgramRun
{
    int exit_code = -1;        // 0..255; 128 + the signal's number when a signal ended it
    std::string output;        // standard output and standard error, interleaved
    long peak_resident_kb = 0; // its resident memory's high-water mark
    double seconds = 0.0;      // wall time from start to exit
    double cpu_seconds = 0.0;  // user and system time of the process and the children it waited for
};

// A child process started by StartProgram, until FinishProgram waits for it.
struct RunningProgram
{
    pid_t pid = -1;
    int output = -1; // the reading end of its standard output and standard error
    std::chrono::steady_clock::time_point start;
};

// Starts program with the arguments. Its environment is this process's, with the variables
// named in unset removed and the "NAME=value" entries of set added or replaced. Its standard
// input is this process's, or a pipe that holds input (a few kilobytes at most) and then ends.
RunningProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& set = {}, const std::vector<std::string>& unset = {},
                            const std::optional<std::string>& input = std::nullopt);

// Reads the program's output to its end and waits for it to exit.
ProgramRun FinishProgram(const RunningProgram& running);

// Starts program as StartProgram does and finishes it.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& set = {}, const std::vector<std::string>& unset = {},
                      const std::optional<std::string>& input = std::nullopt);

} // namespace testsupport
