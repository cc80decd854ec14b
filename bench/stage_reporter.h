#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Keeps the wall time per iteration of each benchmark, in milliseconds, instead of
// printing the library's table: the bench prints its own plain lines.
class StageReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    // 0 when the benchmark did not run.
    double Milliseconds(const std::string& name) const;

private:
    std::map<std::string, double> m_milliseconds;
};

// A benchmark that runs run once per iteration, timed by the wall clock in milliseconds.
void RegisterStage(const char* name, std::function<void()> run);

// A benchmark and the label its line is printed with.
struct Stage
{
    const char* benchmark;
    const char* label;
};

// A line "label: 12.3 ms" for each stage, in the order given.
void PrintStages(const StageReporter& reporter, const std::vector<Stage>& stages);
