#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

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
