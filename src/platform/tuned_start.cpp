#include "platform/tuned_start.h"

#include <cstdlib>
#include <iterator>

#include <unistd.h>

extern char** environ;

namespace
{

const char kTunablesVariable[] = "GLIBC_TUNABLES";
// 1: the allocator advises huge pages on its large blocks and heaps (where the kernel's
// transparent huge pages are in "madvise" mode; in the other modes it changes nothing).
const char kHugePagesTunable[] = "glibc.malloc.hugetlb";
const char kHugePagesValue[] = "1";
// Either one set by the user decides how the OpenMP threads wait.
const char* const kWaitVariables[] = {"OMP_WAIT_POLICY", "GOMP_SPINCOUNT"};
// Measured on the detection of a chart: sleeping threads take about half the CPU time of the
// runtime's default spinning, for the same wall time on an idle machine and less on a busy one.
const char kWaitSetting[] = "OMP_WAIT_POLICY=passive";

// The note: the names of the variables the launcher set, between colons, and the user's value
// of each one it changed under the name with this prefix.
const char kSetNote[] = "VELTRANE_LAUNCHER_SET";
const char kUsersValuePrefix[] = "VELTRANE_LAUNCHER_WAS_";

std::string HugePagesItem()
{
    return std::string(kHugePagesTunable) + "=" + kHugePagesValue;
}

// The name of a "name=value" item; the whole item when it has no "=".
std::string NameOf(const std::string& item)
{
    return item.substr(0, item.find('='));
}

// The items of a list "item:item:item".
std::vector<std::string> Items(const std::string& list)
{
    std::vector<std::string> items;
    for (size_t start = 0;;)
    {
        const size_t end = list.find(':', start);
        items.push_back(list.substr(start, end - start));
        if (end == std::string::npos)
            return items;
        start = end + 1;
    }
}

// Whether a tunables list ("name=value:name=value") sets the tunable name.
bool ListsTunable(const std::string& list, const std::string& name)
{
    for (const std::string& item : Items(list))
        if (NameOf(item) == name)
            return true;
    return false;
}

bool IsWaitVariable(const std::string& name)
{
    for (const char* variable : kWaitVariables)
        if (name == variable)
            return true;
    return false;
}

std::string TunablesSetting()
{
    return std::string(kTunablesVariable) + "=" + HugePagesItem();
}

} // namespace

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

std::vector<std::string> StartSettings()
{
    return {TunablesSetting(), kWaitSetting};
}

std::vector<std::string> StartVariables()
{
    std::vector<std::string> names = {kTunablesVariable};
    names.insert(names.end(), std::begin(kWaitVariables), std::end(kWaitVariables));
    const size_t settings = names.size();
    for (size_t i = 0; i < settings; ++i)
        names.push_back(kUsersValuePrefix + names[i]);
    names.push_back(kSetNote);
    return names;
}

std::vector<std::string> TunedEnvironment(const std::vector<std::string>& environment)
{
    std::vector<std::string> tuned;
    std::vector<std::string> users_values;
    std::string set_names;
    bool has_tunables = false;
    bool has_wait = false;
    const auto note_set = [&set_names](const std::string& name) {
        set_names += (set_names.empty() ? "" : ":") + name;
    };
    for (const std::string& entry : environment)
    {
        const size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        // Only the first: the one the program reads back and puts back.
        if (equals != std::string::npos && name == kTunablesVariable && !has_tunables)
        {
            has_tunables = true;
            const std::string list = entry.substr(equals + 1);
            if (!ListsTunable(list, kHugePagesTunable))
            {
                tuned.push_back(entry + (list.empty() ? "" : ":") + HugePagesItem());
                users_values.push_back(kUsersValuePrefix + entry);
                note_set(name);
                continue;
            }
        }
        if (equals != std::string::npos && IsWaitVariable(name))
            has_wait = true;
        tuned.push_back(entry);
    }
    if (!has_tunables)
    {
        tuned.push_back(TunablesSetting());
        note_set(kTunablesVariable);
    }
    if (!has_wait)
    {
        tuned.push_back(kWaitSetting);
        note_set(NameOf(kWaitSetting));
    }
    if (set_names.empty())
        return tuned;
    tuned.insert(tuned.end(), users_values.begin(), users_values.end());
    tuned.push_back(std::string(kSetNote) + "=" + set_names);
    return tuned;
}

void StartTuned(const char* program, char** argv)
{
    std::vector<std::string> tuned = TunedEnvironment(CurrentEnvironment());
    std::vector<char*> entries;
    for (std::string& entry : tuned)
        entries.push_back(entry.data());
    entries.push_back(nullptr);
    execve(program, argv, entries.data());
}

void RemoveStartSettings()
{
    const char* note = std::getenv(kSetNote);
    if (!note)
        return;
    for (const std::string& name : Items(note))
    {
        const std::string users_value = kUsersValuePrefix + name;
        // setenv replaces the first entry of the name, the one the launcher changed.
        if (const char* value = std::getenv(users_value.c_str()))
        {
            setenv(name.c_str(), value, 1);
            unsetenv(users_value.c_str());
        }
        else
            unsetenv(name.c_str());
    }
    unsetenv(kSetNote);
}
