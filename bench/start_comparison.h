#pragma once

#include "support/program_run.h"

#include <functional>
#include <string>
#include <vector>

// One way of starting: the program file, and "NAME=value" entries added to its environment,
// which holds none of the variables of the start-up's settings otherwise.
struct StartWay
{
    std::string label;
    std::string program;
    std::vector<std::string> environment;
};

// Starts this bench once more, in the same process, with the settings the launcher gives the
// program, when it lacks them: what the bench measures in its own process then runs as in the
// program. Returns when nothing is missing, or when the new start fails.
void StartWithTheProgramsSettings(char** argv);

// Medians over the runs of one way.
struct ProcessFigures
{
    double wall_ms = 0.0;
    double cpu_ms = 0.0; // user and system time of all its threads
    double peak_mb = 0.0;
};

struct StartComparison
{
    std::vector<StartWay> ways;
    std::vector<ProcessFigures> figures; // of each way
    int runs = 0;                        // of each way
    bool same_results = true;            // every run of every way left the same result
    std::string first_result;            // what the first run left
};

// What a run left behind (its output, a file it wrote), compared between all runs.
using RunResult = std::function<std::string(const testsupport::ProgramRun& run)>;

// Runs each way's program with arguments runs times, the ways in turn, with the "NAME=value"
// entries of environment added.
StartComparison CompareStarts(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment, const std::vector<StartWay>& ways,
                              int runs, const RunResult& result);

// One line "label, way: ..." for each way, after the first with its ratios to the first.
void PrintStartComparison(const char* label, const StartComparison& comparison);
