// The launcher that users run starts the program in its own folder once, with the start-up's
// settings; the program takes them out again, so that what it starts sees the user's
// environment. A probe program stands in for the program beside a copy of the launcher.
#include "platform/tuned_start.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;
using Entries = std::vector<std::string>;

const char kHugePages[] = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
const char kPassiveWait[] = "OMP_WAIT_POLICY=passive";

// What the probe program told of its run.
struct ProbeReport
{
    int exit_code = -1;
    std::string output; // as it came
    Entries arguments;
    Entries started; // the environment it started with, sorted
    Entries left;    // the environment left for the processes it starts, sorted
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

class LauncherTest : public ::testing::Test
{
protected:
    // A folder with a copy of the launcher and, under the program's name, the probe.
    LauncherTest()
        : m_installed(m_folder.Path("installed here")), m_launcher(m_installed + "/veltrane"),
          m_program(m_installed + "/" + fs::path(VELTRANE_PROGRAM).filename().string())
    {
        fs::create_directory(m_installed);
        fs::copy_file(VELTRANE_EXECUTABLE, m_launcher);
        fs::copy_file(LAUNCH_PROBE, m_program);
    }

    // The probe reads its standard input to the end: always give it one.
    ProbeReport Run(const std::string& program, const Entries& arguments, const Entries& set = {},
                    const std::string& input = "") const
    {
        const testsupport::ProgramRun run = testsupport::RunProgram(program, arguments, set, StartVariables(), input);
        ProbeReport report;
        report.exit_code = run.exit_code;
        report.output = run.output;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
        {
            const std::string key = line.substr(0, line.find(' '));
            const std::string value = key.size() < line.size() ? line.substr(key.size() + 1) : "";
            if (key == "argument")
                report.arguments.push_back(FromHex(value));
            else if (key == "started")
                report.started.push_back(FromHex(value));
            else if (key == "left")
                report.left.push_back(FromHex(value));
            else if (key == "input")
                report.input = FromHex(value);
            else if (key == "advised")
                report.advised = value == "1";
        }
        std::sort(report.started.begin(), report.started.end());
        std::sort(report.left.begin(), report.left.end());
        return report;
    }

    testsupport::ScratchFolder m_folder;
    std::string m_installed;
    std::string m_launcher;
    std::string m_program;
};

TEST_F(LauncherTest, KeepsTheArgumentsTheInputAndTheExitCode)
{
    const Entries arguments = {"", "two words", "\xff\xfe not UTF-8", "--help", "-x", "line\nbreak", "mtf50"};
    const std::string input("some input\0with a zero byte\n", 28);
    const ProbeReport report = Run(m_launcher, arguments, {}, input);
    Entries expected = {m_launcher};
    expected.insert(expected.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(report.arguments, expected) << report.output;
    EXPECT_EQ(report.input, input);
    EXPECT_EQ(report.exit_code, 77);
}

TEST_F(LauncherTest, TheProgramStartsWithTheSettingsAndLeavesTheEnvironmentItWasGiven)
{
    const ProbeReport report = Run(m_launcher, {});
    EXPECT_EQ(report.started,
              GivenEnvironment({}, {kHugePages, kPassiveWait, "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:OMP_WAIT_POLICY"}))
        << report.output;
    EXPECT_EQ(report.left, GivenEnvironment({}));
    EXPECT_EQ(report.exit_code, 77);
}

TEST_F(LauncherTest, KeepsTheUsersOwnValues)
{
    const struct
    {
        Entries set;
        Entries started; // the variables of set as the program starts with them, and the note
    } cases[] = {
        {{"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active"},
         {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active"}},
        {{"GLIBC_TUNABLES=glibc.malloc.check=0", "GOMP_SPINCOUNT=1000"},
         {"GLIBC_TUNABLES=glibc.malloc.check=0:glibc.malloc.hugetlb=1", "GOMP_SPINCOUNT=1000",
          "VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=glibc.malloc.check=0", "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES"}},
        {{"OMP_WAIT_POLICY=active"}, {"OMP_WAIT_POLICY=active", kHugePages, "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES"}},
        {{"GLIBC_TUNABLES=", "OMP_WAIT_POLICY="},
         {kHugePages, "OMP_WAIT_POLICY=", "VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=",
          "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES"}},
    };
    for (const auto& c : cases)
    {
        const ProbeReport report = Run(m_launcher, {"a"}, c.set);
        EXPECT_EQ(report.started, GivenEnvironment(c.started)) << c.set[0];
        EXPECT_EQ(report.left, GivenEnvironment(c.set)) << c.set[0];
        EXPECT_EQ(report.exit_code, 77);
    }
}

TEST_F(LauncherTest, TheUsersOwnVariablesOfTheLaunchersNamesComeBackAsTheyWere)
{
    const Entries cases[] = {
        {"VELTRANE_LAUNCHER_SET=HOME"},
        // Nothing to add, but the note is the user's.
        {"VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES", "GLIBC_TUNABLES=glibc.malloc.hugetlb=0", "OMP_WAIT_POLICY=active"},
        {"VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=mine", "GLIBC_TUNABLES=glibc.malloc.check=0"},
        // The same without the variable itself, which the launcher adds fresh.
        {"VELTRANE_LAUNCHER_WAS_GLIBC_TUNABLES=mine"},
        {"VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY=a", "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_WAS_OMP_WAIT_POLICY=b"},
        {"VELTRANE_LAUNCHER_SET=a", "VELTRANE_LAUNCHER_WAS_VELTRANE_LAUNCHER_SET=b"},
    };
    for (const Entries& set : cases)
    {
        const ProbeReport report = Run(m_launcher, {"a"}, set);
        EXPECT_EQ(report.left, GivenEnvironment(set)) << set[0] << "\n" << report.output;
        EXPECT_EQ(report.exit_code, 77);
    }
}

TEST_F(LauncherTest, TheProgramStartedDirectlyRunsAsItIsGiven)
{
    const ProbeReport report = Run(m_program, {"a"}, {"OMP_WAIT_POLICY=active"});
    EXPECT_EQ(report.started, GivenEnvironment({"OMP_WAIT_POLICY=active"}));
    EXPECT_EQ(report.left, report.started);
    EXPECT_EQ(report.arguments, Entries({m_program, "a"}));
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

TEST_F(LauncherTest, LargeBlocksAreAdvisedForHugePagesWhereTheKernelAsks)
{
    EXPECT_EQ(Run(m_launcher, {}).advised, KernelAsksForAdvice());
    EXPECT_FALSE(Run(m_program, {}).advised);
    EXPECT_FALSE(Run(m_launcher, {}, {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}).advised);
}

TEST_F(LauncherTest, WithoutTheProgramBesideItSaysSoAndFails)
{
    fs::remove(m_program);
    const testsupport::ProgramRun run = testsupport::RunProgram(m_launcher, {"--help"});
    EXPECT_EQ(run.exit_code, 127);
    EXPECT_EQ(run.output, m_launcher + ": cannot start " + m_program + ": No such file or directory\n");
}

} // namespace
