/*
 * Runs a program as a child process through fork and execve. Its standard output and standard
 * error are captured on one pipe, and its standard input can come from a pipe filled beforehand.
 * StartProgram builds the argument and environment arrays, forks, and returns the pid, the pipe's
 * read end and the start time. FinishProgram must then be called once to drain the pipe, reap the
 * child with wait4 and collect its exit code, times and memory use; RunProgram chains the two
 * calls.
 */
#include "support/program_run.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport
{

namespace
{

// Returns everything before the first '=', or the whole entry when there is none, because find
// then returns npos and substr takes the rest.
std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

bool Listed(const std::string& name, const std::vector<std::string>& names)
{
    for (const std::string& listed : names)
        if (listed == name)
            return true;
    return false;
}

// Keeps each inherited variable that is neither unset nor overridden, then appends the set
// entries. For set {"A=1"}, an inherited A=0 is dropped and A=1 ends the list.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& set, const std::vector<std::string>& unset)
{
    std::vector<std::string> set_names;
    for (const std::string& entry : set)
        set_names.push_back(NameOf(entry));
    std::vector<std::string> entries;
    for (char** variable = environ; *variable; ++variable)
    {
        const std::string name = NameOf(*variable);
        if (!Listed(name, unset) && !Listed(name, set_names))
            entries.push_back(*variable);
    }
    entries.insert(entries.end(), set.begin(), set.end());
    return entries;
}

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
}

// The pointers point into texts, so texts must outlive the result and must not be resized. The
// trailing nullptr ends the array as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

RunningProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& set, const std::vector<std::string>& unset,
                            const std::optional<std::string>& input)
{
    std::vector<std::string> argv_texts{program};
    argv_texts.insert(argv_texts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env_texts = ChildEnvironment(set, unset);
    // Built before the fork: the child only calls what is safe after it.
    const std::vector<char*> child_argv = Pointers(argv_texts);
    const std::vector<char*> child_env = Pointers(env_texts);

    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe");
    // The input goes into its pipe before the child starts, so that no write meets a child
    // that has already ended.
    int standard_input[2] = {-1, -1};
    if (input)
    {
        if (pipe(standard_input) != 0)
            throw std::runtime_error("cannot make a pipe");
        // The whole input is written before anything reads it, so it must fit in the pipe's buffer
        // or this write blocks.
        if (write(standard_input[1], input->data(), input->size()) != static_cast<ssize_t>(input->size()))
            throw std::runtime_error("cannot fill the input pipe");
        // Closing the write end here lets the child read end of file after the input.
        close(standard_input[1]);
    }
    RunningProgram running;
    running.start = std::chrono::steady_clock::now();
    // The start time is taken before the fork, so seconds includes the process's start-up.
    running.pid = fork();
    if (running.pid < 0)
        throw std::runtime_error("cannot start a process");
    if (running.pid == 0)
    {
        // Both streams go into the same pipe, so their output interleaves in the order it is
        // written.
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        // Once duplicated, the original descriptors are closed, leaving standard output and
        // standard error as the child's only write ends of the pipe.
        close(output[0]);
        close(output[1]);
        if (input)
        {
            dup2(standard_input[0], STDIN_FILENO);
            close(standard_input[0]);
        }
        execve(program.c_str(), child_argv.data(), child_env.data());
        // This line is reached only when execve fails; 127 becomes the exit code, and _exit skips
        // the atexit handlers and stream flushing copied from the parent.
        _exit(127);
    }
    // The parent closes its write end so that read sees end of file once the child side stops
    // writing.
    close(output[1]);
    running.output = output[0];
    if (input)
        close(standard_input[0]);
    return running;
}

ProgramRun FinishProgram(const RunningProgram& running)
{
    ProgramRun run;
    char buffer[4096];
    for (;;)
    {
        // Reads until end of file and retries on EINTR; any other error stops reading and keeps
        // what was collected.
        const ssize_t got = read(running.output, buffer, sizeof buffer);
        if (got > 0)
            run.output.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(running.output);
    int status = 0;
    rusage usage{};
    wait4(running.pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - running.start).count();
    // A child ended by signal 9 reports 137, while normal exit codes pass through as 0..255.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peak_resident_kb = usage.ru_maxrss;
    run.cpu_seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return run;
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& set, const std::vector<std::string>& unset,
                      const std::optional<std::string>& input)
{
    return FinishProgram(StartProgram(program, arguments, set, unset, input));
}

} // namespace testsupport
