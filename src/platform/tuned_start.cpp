#include "platform/tuned_start.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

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

// The value of a "name=value" item.
std::string ValueOf(const std::string& item)
{
    return item.substr(item.find('=') + 1);
}

// Where the first "name=value" entry of the name is; none when there is none.
std::optional<size_t> FirstEntry(const std::vector<std::string>& entries, const std::string& name)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].size() > name.size() && entries[i].compare(0, name.size(), name) == 0 &&
            entries[i][name.size()] == '=')
            return i;
    return std::nullopt;
}

} // namespace

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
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
    std::vector<std::string> tuned = environment;
    // The variables the program puts back as the user had them, in the order it does so.
    std::vector<std::string> set_names;
    // The user's values of the variables changed or taken out, still to be kept under the prefix.
    std::vector<std::pair<std::string, std::string>> users_values;
    // Gives the variable the value in place of the user's first entry of it, whose value is to
    // be kept; true then. Else adds the entry.
    const auto set = [&tuned, &users_values](const std::string& name, const std::string& value) {
        const std::optional<size_t> users = FirstEntry(tuned, name);
        if (!users)
        {
            tuned.push_back(name + "=" + value);
            return false;
        }
        users_values.emplace_back(name, ValueOf(tuned[*users]));
        tuned[*users] = name + "=" + value;
        return true;
    };
    // Notes a setting; one added fresh is taken out again by the program unless a value kept
    // under the prefix is there, so a variable of the user's of that name is taken out and kept.
    const auto note_setting = [&](const std::string& name, bool replaced_users) {
        set_names.push_back(name);
        if (replaced_users)
            return;
        const std::string kept = kUsersValuePrefix + name;
        if (const std::optional<size_t> users = FirstEntry(tuned, kept))
        {
            users_values.emplace_back(kept, ValueOf(tuned[*users]));
            tuned.erase(tuned.begin() + static_cast<std::ptrdiff_t>(*users));
            set_names.push_back(kept);
        }
    };

    const std::optional<size_t> tunables = FirstEntry(environment, kTunablesVariable);
    const std::string list = tunables ? ValueOf(environment[*tunables]) : std::string();
    if (!ListsTunable(list, kHugePagesTunable))
        note_setting(kTunablesVariable, set(kTunablesVariable, list + (list.empty() ? "" : ":") + HugePagesItem()));
    if (std::none_of(std::begin(kWaitVariables), std::end(kWaitVariables),
                     [&environment](const char* name) { return FirstEntry(environment, name).has_value(); }))
        note_setting(NameOf(kWaitSetting), set(NameOf(kWaitSetting), ValueOf(kWaitSetting)));
    // A note of the user's own is put back like a setting, and must not be taken for ours.
    const std::optional<size_t> users_note = FirstEntry(environment, kSetNote);
    if (set_names.empty() && !users_note)
        return environment;
    if (users_note)
    {
        set_names.push_back(kSetNote);
        users_values.emplace_back(kSetNote, ValueOf(environment[*users_note]));
    }
    // A variable of the user's under the name of a kept value is itself kept and put back.
    for (size_t i = 0; i < users_values.size(); ++i)
    {
        const std::string kept = kUsersValuePrefix + users_values[i].first;
        if (set(kept, std::string(users_values[i].second)))
            set_names.push_back(kept);
    }
    std::string note;
    for (const std::string& name : set_names)
        note += (note.empty() ? "" : ":") + name;
    if (users_note)
        tuned[*FirstEntry(tuned, kSetNote)] = std::string(kSetNote) + "=" + note;
    else
        tuned.push_back(std::string(kSetNote) + "=" + note);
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
    const std::vector<std::string> names = Items(note);
    const auto listed = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const std::string& name : names)
    {
        const std::string users_value = kUsersValuePrefix + name;
        // setenv replaces the first entry of the name, the one the launcher changed.
        if (const char* value = std::getenv(users_value.c_str()))
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
        // A kept value that replaced a variable of the user's is put back in its own turn.
        if (!listed(users_value))
            unsetenv(users_value.c_str());
    }
    if (!listed(kSetNote))
        unsetenv(kSetNote);
}
