/*
 * Measures how a program starts in several ways, each a program file plus environment entries, and
 * prints the medians. CompareStarts runs every way once per round for the given number of rounds,
 * collects each run's wall time, CPU time and peak memory in a Runs per way, and reduces them to
 * medians in the ways' order. It also checks that every run left the same result.
 * StartWithTheProgramsSettings starts the bench again with the start-up settings when its
 * environment lacks some of them.
 */
#include "start_comparison.h"

#include "platform/tuned_start.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace
{

// Sorts its own copy; an even count averages the two middle values, so {4, 1, 3, 2} sorts to 1 2 3
// 4 and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Runs
{
    std::vector<double> wall_ms;
    std::vector<double> cpu_ms;
    std::vector<double> peak_mb;

    void Add(const testsupport::ProgramRun& run)
    {
        wall_ms.push_back(run.seconds * 1e3);
        cpu_ms.push_back(run.cpu_seconds * 1e3);
        // Kibibytes to bytes, then to decimal megabytes: 51200 kB gives 52.4288 MB.
        peak_mb.push_back(run.peak_resident_kb * 1024 / 1e6);
    }
    ProcessFigures Medians() const { return {Median(wall_ms), Median(cpu_ms), Median(peak_mb)}; }
};

} // namespace

void StartWithTheProgramsSettings(char** argv)
{
    const std::vector<std::string> environment = CurrentEnvironment();
    // By the file's name, not through /proc/self/exe, so that the process keeps its name.
    if (TunedEnvironment(environment) != environment)
        StartTuned(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
}

StartComparison CompareStarts(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment, const std::vector<StartWay>& ways,
                              int runs, const RunResult& result)
{
    StartComparison comparison;
    comparison.ways = ways;
    comparison.runs = runs;
    // The caller's own settings would hide what the settings gain.
    const std::vector<std::string> unset = StartVariables();
    std::vector<Runs> measured(ways.size());
    // Rounds outside and ways inside, so that drift in the machine's load over time falls on every
    // way alike.
    for (int i = 0; i < runs; ++i)
        for (size_t w = 0; w < ways.size(); ++w)
        {
            std::vector<std::string> added = environment;
            added.insert(added.end(), ways[w].environment.begin(), ways[w].environment.end());
            const testsupport::ProgramRun run = testsupport::RunProgram(ways[w].program, arguments, added, unset);
            measured[w].Add(run);
            const std::string left = result(run);
            // The result of the first way's first run is the reference; one differing run leaves
            // same_results false for good.
            if (i == 0 && w == 0)
                comparison.first_result = left;
            comparison.same_results &= left == comparison.first_result;
        }
    // Figures are pushed in the ways' order, so figures[w] belongs to ways[w].
    for (const Runs& way : measured)
        comparison.figures.push_back(way.Medians());
    return comparison;
}

void PrintStartComparison(const char* label, const StartComparison& comparison)
{
    // The first way gives absolute figures; each later way's ratio divides by them, so 150 ms
    // against 200 ms prints 0.75 x.
    const ProcessFigures& first = comparison.figures.front();
    std::printf("%s, %s: wall %.1f ms, CPU %.1f ms, peak memory %.1f MB (medians of %d runs)\n", label,
                comparison.ways.front().label.c_str(), first.wall_ms, first.cpu_ms, first.peak_mb, comparison.runs);
    for (size_t w = 1; w < comparison.ways.size(); ++w)
    {
        const ProcessFigures& way = comparison.figures[w];
        std::printf("%s, %s: wall %.1f ms (%.2f x), CPU %.1f ms (%.2f x), peak memory %.1f MB\n", label,
                    comparison.ways[w].label.c_str(), way.wall_ms, way.wall_ms / first.wall_ms, way.cpu_ms,
                    way.cpu_ms / first.cpu_ms, way.peak_mb);
    }
}
