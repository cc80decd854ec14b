#include "platform/users_environment.h"

#include "platform/tuned_start.h"

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace
{

// The ids of a start-up notice (X11, Wayland) that the toolkit takes for the program's start.
const char* const kStartNoticeVariables[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};

bool IsStartNotice(const std::string& entry)
{
    const std::string name = entry.substr(0, entry.find('='));
    return std::find(std::begin(kStartNoticeVariables), std::end(kStartNoticeVariables), name) !=
           std::end(kStartNoticeVariables);
}

// The entries kept, and the null-terminated list of them that stands in for environ; both live
// as long as the process, since a thread may still read the list after it stood in.
struct KeptEnvironment
{
    std::vector<std::string> entries;
    std::vector<char*> list;
};

KeptEnvironment& Kept()
{
    static KeptEnvironment kept;
    return kept;
}

} // namespace

void KeepUsersEnvironment()
{
    KeptEnvironment& kept = Kept();
    kept.entries = CurrentEnvironment();
    kept.entries.erase(std::remove_if(kept.entries.begin(), kept.entries.end(), IsStartNotice), kept.entries.end());
    kept.list.clear();
    for (std::string& entry : kept.entries)
        kept.list.push_back(entry.data());
    kept.list.push_back(nullptr);
}

UsersEnvironment::UsersEnvironment() : mp_own(environ)
{
    if (!Kept().list.empty())
        environ = Kept().list.data();
}

UsersEnvironment::~UsersEnvironment()
{
    environ = mp_own;
}
