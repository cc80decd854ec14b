#include "support/unprivileged_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <stdexcept>

namespace testsupport
{

UnprivilegedUser::UnprivilegedUser()
{
    if (!RunningAsRoot())
        return;
    // The group first: without root the group could no longer be changed.
    if (setegid(kGroup) != 0 || seteuid(kUser) != 0)
        throw std::runtime_error("cannot act as the user nobody");
    m_dropped = true;
}

UnprivilegedUser::~UnprivilegedUser()
{
    if (!m_dropped)
        return;
    if (seteuid(0) != 0 || setegid(0) != 0)
        std::terminate(); // every later test would run without its rights
}

bool UnprivilegedUser::RunningAsRoot()
{
    return geteuid() == 0;
}

void OpenToEveryone(const std::string& folder)
{
    if (chmod(folder.c_str(), 0777) != 0)
        throw std::runtime_error("cannot open the folder to everyone: " + folder);
}

}  // namespace testsupport
