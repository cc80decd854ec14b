#include "support/program_run.h"

#include <cerrno>
#include <chrono>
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

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& set, const std::vector<std::string>& unset)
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
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0)
    {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        execve(program.c_str(), child_argv.data(), child_env.data());
        _exit(127);
    }
    close(output[1]);
    ProgramRun run;
    char buffer[4096];
    for (;;)
    {
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got > 0)
            run.output.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peak_resident_kb = usage.ru_maxrss;
    return run;
}

} // namespace testsupport
