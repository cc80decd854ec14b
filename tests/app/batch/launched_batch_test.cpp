// Users start the program through the launcher, which gives it huge pages for its large blocks
// and sleeping OpenMP threads: batch runs see those settings and write what the program started
// directly writes.
#include "document/image_loader.h"
#include "platform/tuned_start.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"
#include "support/test_image_file.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using testsupport::ReadBytes;
using Args = std::vector<std::string>;

// What the launcher notes in the environment it starts the program with.
const char kLauncherNote[] = "VELTRANE_LAUNCHER_SET=GLIBC_TUNABLES:OMP_WAIT_POLICY";

class LaunchedBatchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        wxInitialize();
        AddImageHandlers();
    }
    static void TearDownTestSuite() { wxUninitialize(); }

    // Light right of an edge tilted by 5 degrees, blurred by 2 pixels.
    LaunchedBatchTest()
        : m_config(m_folder.Path("config")), m_log(m_folder.Path("log.txt")), m_untuned(m_folder.Path("veltrane"))
    {
        std::filesystem::create_symlink(VELTRANE_PROGRAM, m_untuned);
        testsupport::EdgeSpec spec;
        spec.width = 200;
        spec.height = 240;
        spec.angle_deg = 5.0;
        spec.sigma = 2.0;
        m_image = testsupport::SaveTestImage(testsupport::MakeSlantedEdge(spec), m_folder, "edge.png").utf8_string();
    }

    // The program's environment: a settings folder of its own and the entries of set.
    Args Environment(const Args& set) const
    {
        Args environment = {"XDG_CONFIG_HOME=" + m_config};
        environment.insert(environment.end(), set.begin(), set.end());
        return environment;
    }
    // No display, and none of the start-up's variables but those a test sets.
    static Args Unset()
    {
        Args unset = StartVariables();
        unset.insert(unset.end(), {"DISPLAY", "WAYLAND_DISPLAY"});
        return unset;
    }

    // What a run leaves: its exit code, its output and its record, the log then removed.
    struct Outcome
    {
        int exit_code;
        std::string output;
        std::string record;
    };
    Outcome Run(const std::string& program, const Args& args, const Args& set = {})
    {
        const testsupport::ProgramRun run = testsupport::RunProgram(program, args, Environment(set), Unset());
        Outcome outcome{run.exit_code, run.output, ReadBytes(m_log)};
        std::filesystem::remove(m_log);
        return outcome;
    }

    testsupport::ScratchFolder m_folder;
    std::string m_config;
    std::string m_log;
    std::string m_image;
    // The program itself under the name users run, which its usage text shows.
    std::string m_untuned;
};

TEST_F(LaunchedBatchTest, EveryCommandWritesWhatTheProgramAloneWrites)
{
    const std::vector<Args> cases = {
        {"mtf50", m_image, "70", "90", "129", "149", m_log},
        {"mtf", "33.3", m_image, "g", "70", "90", "129", "149", m_log},
        {"mtff", "0.25", m_image, "70", "90", "129", "149", m_log},
        {"mtfall", m_image, "70", "90", "129", "149", m_log},
        {"lsfall", m_image, "70", "90", "129", "149", m_log},
        {"esfall", m_image, "70", "90", "129", "149", m_log},
        {"mtf", "50", m_image, "rg", "70", "90", "129", "149", m_log}, // unknown channels: no result line
        {"mtf50", m_image, "0", "0", "39", "39", m_log},               // no edge: the message, exit code 255
        {"mtf50", m_folder.Path("missing.png"), "70", "90", "129", "149", m_log}, // nothing written, 255
        {"mtf50", m_image, "70", "90", "129", m_log},                  // malformed: nothing written, 255
        {"--help"},                                                   // the usage, 255
    };
    // Set by the user, the settings are left as they are: the same again.
    const Args users_settings = {"GLIBC_TUNABLES=glibc.malloc.hugetlb=1", "OMP_WAIT_POLICY=passive"};
    for (const Args& args : cases)
    {
        const Outcome plain = Run(m_untuned, args);
        for (const Outcome& tuned : {Run(VELTRANE_EXECUTABLE, args), Run(VELTRANE_EXECUTABLE, args, users_settings)})
        {
            EXPECT_EQ(tuned.exit_code, plain.exit_code) << args[0] << " " << args.back();
            EXPECT_EQ(tuned.output, plain.output) << args[0] << " " << args.back();
            EXPECT_EQ(tuned.record, plain.record) << args[0] << " " << args.back();
        }
    }
}

// The initial environment of a running process, each entry between zero bytes, once it holds
// entry; empty after a minute without it.
std::string EnvironmentOnceItHolds(pid_t pid, const std::string& entry)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/environ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < deadline)
    {
        const std::string environment = '\0' + ReadBytes(path);
        if (environment.find('\0' + entry + '\0') != std::string::npos)
            return environment;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::string();
}

// What writers put into the named pipe until the last of them closes it; what came within a
// minute when that takes longer. A reader that opens it without waiting lets a writer's open
// go on; Linux reports no hang-up to it before a first writer has come.
std::string ReadPipeUntilWritten(const std::string& pipe_path)
{
    const int reader = open(pipe_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader < 0)
        return std::string();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::string bytes;
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{reader, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = (wait.revents & POLLIN) ? read(reader, buffer, sizeof buffer) : 0;
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(reader);
    return bytes;
}

TEST_F(LaunchedBatchTest, TheProgramSeesTheSettingsAndTheSameCommandLine)
{
    // The log is a named pipe: the program waits to open it until this test reads it, so it is
    // still running when it is looked at, once the launcher has become the program (the
    // process with the launcher's note).
    const std::string pipe_log = m_folder.Path("log pipe.txt");
    ASSERT_EQ(mkfifo(pipe_log.c_str(), 0600), 0);
    const Args args = {"mtf50", m_image, "70", "90", "129", "149", pipe_log};
    const testsupport::RunningProgram running =
        testsupport::StartProgram(VELTRANE_EXECUTABLE, args, Environment({}), Unset());
    const std::string environment = EnvironmentOnceItHolds(running.pid, kLauncherNote);
    const std::string command_line = ReadBytes("/proc/" + std::to_string(running.pid) + "/cmdline");
    std::error_code unreadable;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/" + std::to_string(running.pid) + "/exe", unreadable);
    const std::string record = ReadPipeUntilWritten(pipe_log);
    const testsupport::ProgramRun run = testsupport::FinishProgram(running);

    ASSERT_FALSE(environment.empty()) << "the launcher did not start the program: " << run.output;
    EXPECT_EQ(file, std::filesystem::path(VELTRANE_PROGRAM));
    EXPECT_NE(environment.find(std::string("\0GLIBC_TUNABLES=glibc.malloc.hugetlb=1\0", 39)), std::string::npos);
    EXPECT_NE(environment.find(std::string("\0OMP_WAIT_POLICY=passive\0", 25)), std::string::npos);
    // The arguments, each ending with a zero byte.
    std::string expected_line = std::string(VELTRANE_EXECUTABLE) + '\0';
    for (const std::string& arg : args)
        expected_line += arg + '\0';
    EXPECT_EQ(command_line, expected_line);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(record, Run(m_untuned, {"mtf50", m_image, "70", "90", "129", "149", m_log}).record);
}

// The OpenMP runtime shows how its threads wait when asked to: with the passive policy they
// never spin (a spin count of 0), with the runtime's own default they spin a while.
TEST_F(LaunchedBatchTest, TheOpenMPThreadsOfTheProgramSleepUnlessTheUserSaysOtherwise)
{
    const struct
    {
        std::string program;
        Args set;
        std::string spin_count;
    } cases[] = {
        {VELTRANE_EXECUTABLE, {}, "'0'"},
        {VELTRANE_EXECUTABLE, {"OMP_WAIT_POLICY=active"}, "'30000000000'"},
        {VELTRANE_EXECUTABLE, {"GOMP_SPINCOUNT=1000"}, "'1000'"},
        {m_untuned, {}, "'300000'"},
    };
    for (const auto& c : cases)
    {
        Args set = c.set;
        set.push_back("OMP_DISPLAY_ENV=verbose");
        const Outcome outcome = Run(c.program, {"--help"}, set);
        EXPECT_NE(outcome.output.find("GOMP_SPINCOUNT = " + c.spin_count + "\n"), std::string::npos)
            << c.program << " " << ::testing::PrintToString(c.set) << "\n" << outcome.output;
    }
}

} // namespace
