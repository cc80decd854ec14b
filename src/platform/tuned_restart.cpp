#include "platform/tuned_restart.h"

#include <climits>
#include <cstdlib>
#include <iterator>

#include <unistd.h>

extern char** environ;

const char kRestartMarker[] = "VELTRANE_RESTARTED";

namespace
{

const char kTunablesVariable[] = "GLIBC_TUNABLES";
const char kHugePagesTunable[] = "glibc.malloc.hugetlb";
// 1: the allocator advises huge pages on its large blocks and heaps (where the kernel's
// transparent huge pages are in "madvise" mode; in the other modes it changes nothing).
const char kHugePagesValue[] = "1";
// Either one set by the user decides how the OpenMP threads wait.
const char* const kWaitVariables[] = {"OMP_WAIT_POLICY", "GOMP_SPINCOUNT"};
// Measured on the detection of a chart: sleeping threads take about half the CPU time of the
// runtime's default spinning, for the same wall time on an idle machine and less on a busy one.
const char kWaitSetting[] = "OMP_WAIT_POLICY=passive";

// The name of a "name=value" item; the whole item when it has no "=".
std::string NameOf(const std::string& item)
{
    return item.substr(0, item.find('='));
}

// Whether a tunables list ("name=value:name=value") sets the tunable name.
bool ListsTunable(const std::string& list, const std::string& name)
{
    size_t start = 0;
    for (;;)
    {
        const size_t end = list.find(':', start);
        if (NameOf(list.substr(start, end - start)) == name)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

bool IsWaitVariable(const std::string& name)
{
    for (const char* variable : kWaitVariables)
        if (name == variable)
            return true;
    return false;
}

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

// The file of the running program. Started by that name, not through /proc/self/exe, so that
// the process keeps its name in the process list.
std::string ProgramFile()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path)
        return std::string();
    return std::string(path, static_cast<size_t>(length));
}

} // namespace

std::vector<std::string> SettingVariables()
{
    std::vector<std::string> names = {kTunablesVariable};
    names.insert(names.end(), std::begin(kWaitVariables), std::end(kWaitVariables));
    return names;
}

std::optional<std::vector<std::string>> TunedEnvironment(const std::vector<std::string>& environment)
{
    const std::string huge_pages = std::string(kHugePagesTunable) + "=" + kHugePagesValue;
    std::vector<std::string> tuned;
    bool has_tunables = false;
    bool has_wait = false;
    bool changed = false;
    for (const std::string& entry : environment)
    {
        const size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        if (equals != std::string::npos && name == kRestartMarker)
            return std::nullopt;
        if (equals != std::string::npos && name == kTunablesVariable)
        {
            has_tunables = true;
            const std::string list = entry.substr(equals + 1);
            if (!ListsTunable(list, kHugePagesTunable))
            {
                tuned.push_back(entry + (list.empty() ? "" : ":") + huge_pages);
                changed = true;
                continue;
            }
        }
        if (equals != std::string::npos && IsWaitVariable(name))
            has_wait = true;
        tuned.push_back(entry);
    }
    if (!has_tunables)
    {
        tuned.push_back(std::string(kTunablesVariable) + "=" + huge_pages);
        changed = true;
    }
    if (!has_wait)
    {
        tuned.push_back(kWaitSetting);
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    tuned.push_back(std::string(kRestartMarker) + "=1");
    return tuned;
}

void RestartTuned(char** argv)
{
    std::optional<std::vector<std::string>> tuned = TunedEnvironment(CurrentEnvironment());
    if (!tuned)
    {
        unsetenv(kRestartMarker);
        return;
    }
    const std::string program = ProgramFile();
    if (program.empty())
        return;
    std::vector<char*> entries;
    for (std::string& entry : *tuned)
        entries.push_back(entry.data());
    entries.push_back(nullptr);
    execve(program.c_str(), argv, entries.data());
    // Only reached when the new start failed: this process runs on as it is.
}
