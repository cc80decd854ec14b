/*
 * Records each benchmark's real time per iteration in milliseconds under its function name,
 * registers stages as real-time benchmarks, and prints the stage times by label.
 */
#include "stage_reporter.h"

#include <cstdio>

void StageReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
    {
        // Aggregate rows and failed runs are skipped; a later run of the same name overwrites an
        // earlier one.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_milliseconds[run.run_name.function_name] = seconds * 1e3;
    }
}

double StageReporter::Milliseconds(const std::string& name) const
{
    const auto found = m_milliseconds.find(name);
    // A stage that never ran, or failed, reads 0.0 ms.
    return found == m_milliseconds.end() ? 0.0 : found->second;
}

void RegisterStage(const char* name, std::function<void()> run)
{
    benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
        for (auto _ : state)
            run();
    })->Unit(benchmark::kMillisecond)->UseRealTime();
}

void PrintStages(const StageReporter& reporter, const std::vector<Stage>& stages)
{
    for (const Stage& stage : stages)
        std::printf("%s: %.1f ms\n", stage.label, reporter.Milliseconds(stage.benchmark));
}
