// Stands in for the program beside the launcher: starts as the program does, taking out the
// launcher's settings, and then tells what it sees, one item a line, texts as hexadecimal bytes:
// its arguments, the environment it started with, the environment left for the processes it
// starts, its standard input, and whether a large block of the C library's allocator is advised
// for transparent huge pages. Ends with the exit code 77.
#include "platform/tuned_start.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

extern char** environ;

namespace
{

// Large enough for the allocator to map it on its own.
constexpr size_t kLargeBlock = 8u << 20;

std::string Hex(const std::string& text)
{
    std::string hex;
    char digits[3];
    for (unsigned char c : text)
    {
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return hex;
}

std::string StandardInput()
{
    std::string input;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        input.append(buffer, got);
    return input;
}

// Whether the mapping that holds address carries the kernel's huge-page advice ("hg").
bool AdvisedForHugePages(const void* address)
{
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);)
    {
        uintptr_t start = 0;
        uintptr_t end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> start >> dash >> end && dash == '-')
            inside = start <= at && at < end;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return (" " + line + " ").find(" hg ") != std::string::npos;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    for (char** entry = environ; *entry; ++entry)
        std::printf("started %s\n", Hex(*entry).c_str());
    RemoveStartSettings();

    for (int i = 0; i < argc; ++i)
        std::printf("argument %s\n", Hex(argv[i]).c_str());
    for (char** entry = environ; *entry; ++entry)
        std::printf("left %s\n", Hex(*entry).c_str());
    std::printf("input %s\n", Hex(StandardInput()).c_str());
    void* block = std::malloc(kLargeBlock);
    std::printf("advised %d\n", AdvisedForHugePages(block) ? 1 : 0);
    std::free(block);
    return 77;
}
