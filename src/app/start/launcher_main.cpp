// The command users run: starts the program in its folder once, in this same process, with the
// start-up's settings added to its environment. It loads nothing of the toolkit, so that the
// settings cost no second start of it.
#include "platform/tuned_start.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace
{

// The program's file in the folder of this one's (links followed); empty when this one's file
// cannot be told.
std::string ProgramBesideThis()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path)
        return std::string();
    const std::string launcher(path, static_cast<size_t>(length));
    return launcher.substr(0, launcher.rfind('/') + 1) + VELTRANE_PROGRAM_NAME;
}

} // namespace

int main(int, char** argv)
{
    const std::string program = ProgramBesideThis();
    if (!program.empty())
        StartTuned(program.c_str(), argv);
    // As a shell reports a command it cannot run.
    const int error = program.empty() ? ENOENT : errno;
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0] ? argv[0] : "veltrane",
                 program.empty() ? VELTRANE_PROGRAM_NAME : program.c_str(), std::strerror(error));
    return error == ENOENT ? 127 : 126;
}
