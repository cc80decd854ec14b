#include "platform/tuned_restart.h"

#include "support/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace
{

using Entries = std::vector<std::string>;

const char kHugePages[] = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
const char kPassiveWait[] = "OMP_WAIT_POLICY=passive";
const char kMarker[] = "VELTRANE_RESTARTED=1";

TEST(TunedEnvironment, AddsWhatIsMissingAndKeepsTheRestInOrder)
{
    const struct
    {
        Entries environment;
        Entries tuned;
    } cases[] = {
        {{}, {kHugePages, kPassiveWait, kMarker}},
        {{"PATH=/bin", "HOME=/root"}, {"PATH=/bin", "HOME=/root", kHugePages, kPassiveWait, kMarker}},
        // Another tunable of the user's: ours follows it in the same variable.
        {{"GLIBC_TUNABLES=glibc.malloc.check=3", "A=1"},
         {"GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.hugetlb=1", "A=1", kPassiveWait, kMarker}},
        {{"GLIBC_TUNABLES="}, {kHugePages, kPassiveWait, kMarker}},
        // Only the exact name counts.
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlbx=0"},
         {"GLIBC_TUNABLES=glibc.malloc.hugetlbx=0:glibc.malloc.hugetlb=1", kPassiveWait, kMarker}},
        {{"MY_GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY_X=active"},
         {"MY_GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY_X=active", kHugePages, kPassiveWait, kMarker}},
        // An entry without "=" is no variable: kept, and nothing for the lookups.
        {{"GLIBC_TUNABLES", "VELTRANE_RESTARTED"}, {"GLIBC_TUNABLES", "VELTRANE_RESTARTED", kHugePages, kPassiveWait, kMarker}},
        // Any OpenMP wait setting of the user's decides, even an empty one.
        {{"OMP_WAIT_POLICY="}, {"OMP_WAIT_POLICY=", kHugePages, kMarker}},
        {{"GOMP_SPINCOUNT=1000"}, {"GOMP_SPINCOUNT=1000", kHugePages, kMarker}},
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}, {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", kPassiveWait, kMarker}},
    };
    for (const auto& c : cases)
    {
        const std::optional<Entries> tuned = TunedEnvironment(c.environment);
        ASSERT_TRUE(tuned.has_value()) << ::testing::PrintToString(c.environment);
        EXPECT_EQ(*tuned, c.tuned) << ::testing::PrintToString(c.environment);
    }
}

TEST(TunedEnvironment, NoRestartWhenNothingIsMissingOrTheProcessIsMarked)
{
    const std::vector<Entries> cases = {
        {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active"},
        {"GLIBC_TUNABLES=glibc.malloc.check=3:glibc.malloc.hugetlb=2", "GOMP_SPINCOUNT=1000"},
        {"GLIBC_TUNABLES=glibc.malloc.hugetlb", "OMP_WAIT_POLICY=passive"},
        {kMarker},
        {"PATH=/bin", "VELTRANE_RESTARTED="},
    };
    for (const Entries& environment : cases)
        EXPECT_FALSE(TunedEnvironment(environment).has_value()) << ::testing::PrintToString(environment);
}

// What the probe program told of its run.
struct ProbeReport
{
    int exit_code = -1;
    bool marked = false; // started with the marker: a restarted run, unless the test set it
    Entries arguments;
    Entries environment; // sorted
    std::string input;
    bool advised = false;
};

std::string FromHex(const std::string& hex)
{
    std::string text;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return text;
}

// The variables the restart looks at, kept out of every run unless a test sets them.
Entries StartVariables()
{
    Entries names = SettingVariables();
    names.push_back(kRestartMarker);
    return names;
}

// The probe reads its standard input to the end: always give it one.
ProbeReport RunProbe(const Entries& arguments, const Entries& set = {}, const std::string& input = "")
{
    const testsupport::ProgramRun run = testsupport::RunProgram(RESTART_PROBE, arguments, set, StartVariables(), input);
    ProbeReport report;
    report.exit_code = run.exit_code;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
    {
        const std::string key = line.substr(0, line.find(' '));
        const std::string value = line.substr(key.size() + 1);
        if (key == "marked")
            report.marked = value == "1";
        else if (key == "argument")
            report.arguments.push_back(FromHex(value));
        else if (key == "environment")
            report.environment.push_back(FromHex(value));
        else if (key == "input")
            report.input = FromHex(value);
        else if (key == "advised")
            report.advised = value == "1";
    }
    std::sort(report.environment.begin(), report.environment.end());
    return report;
}

std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

// The environment a run is given: this process's without the start variables and the names
// set, with the entries of set; then the entries of added. Sorted.
Entries GivenEnvironment(const Entries& set, const Entries& added = {})
{
    Entries taken_out = StartVariables();
    for (const std::string& entry : set)
        taken_out.push_back(NameOf(entry));
    Entries entries;
    for (char** entry = environ; *entry; ++entry)
        if (std::find(taken_out.begin(), taken_out.end(), NameOf(*entry)) == taken_out.end())
            entries.push_back(*entry);
    entries.insert(entries.end(), set.begin(), set.end());
    entries.insert(entries.end(), added.begin(), added.end());
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(TunedRestart, KeepsTheArgumentsTheInputAndTheExitCode)
{
    const Entries arguments = {"", "two words", "\xff\xfe not UTF-8", "--help", "-x", "line\nbreak", "mtf50"};
    const std::string input("some input\0with a zero byte\n", 28);
    const ProbeReport report = RunProbe(arguments, {}, input);
    EXPECT_TRUE(report.marked) << "the probe did not start again";
    Entries expected = {RESTART_PROBE};
    expected.insert(expected.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(report.arguments, expected);
    EXPECT_EQ(report.input, input);
    EXPECT_EQ(report.exit_code, 77);
}

TEST(TunedRestart, AddsOnlyTheSettingsAndTakesTheMarkerAway)
{
    const ProbeReport report = RunProbe({});
    EXPECT_TRUE(report.marked);
    EXPECT_EQ(report.environment, GivenEnvironment({}, {kHugePages, kPassiveWait}));
}

TEST(TunedRestart, KeepsTheUsersOwnValues)
{
    const struct
    {
        Entries set;
        bool restarts;
        Entries seen; // the variables of set as the run sees them
    } cases[] = {
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active"},
         false,
         {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active"}},
        {{"GLIBC_TUNABLES=glibc.malloc.check=0", "GOMP_SPINCOUNT=1000"},
         true,
         {"GLIBC_TUNABLES=glibc.malloc.check=0:glibc.malloc.hugetlb=1", "GOMP_SPINCOUNT=1000"}},
        {{"OMP_WAIT_POLICY=active"}, true, {"OMP_WAIT_POLICY=active", kHugePages}},
    };
    for (const auto& c : cases)
    {
        const ProbeReport report = RunProbe({"a"}, c.set);
        EXPECT_EQ(report.marked, c.restarts) << c.set[0];
        EXPECT_EQ(report.environment, GivenEnvironment(c.seen)) << c.set[0];
        EXPECT_EQ(report.exit_code, 77);
    }
}

TEST(TunedRestart, AMarkedStartRunsAsItIsAndNeverAgain)
{
    // Without any setting, a start with the marker would be restarted, were it not marked.
    const ProbeReport report = RunProbe({"a"}, {kMarker});
    EXPECT_TRUE(report.marked);
    EXPECT_EQ(report.environment, GivenEnvironment({}));
    EXPECT_FALSE(report.advised);
    EXPECT_EQ(report.exit_code, 77);
}

// The C library advises huge pages only where the kernel's transparent huge pages are in
// "madvise" mode; with "always" it need not, and with "never" or without them it must not.
bool KernelAsksForAdvice()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string modes((std::istreambuf_iterator<char>(mode)), std::istreambuf_iterator<char>());
    return modes.find("[madvise]") != std::string::npos;
}

TEST(TunedRestart, LargeBlocksAreAdvisedForHugePagesWhereTheKernelAsks)
{
    EXPECT_EQ(RunProbe({}).advised, KernelAsksForAdvice());
    EXPECT_FALSE(RunProbe({}, {kMarker}).advised);
    EXPECT_FALSE(RunProbe({}, {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}).advised);
}

} // namespace
