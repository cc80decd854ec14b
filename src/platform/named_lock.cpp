#include "platform/named_lock.h"

#include <wx/filename.h>

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{

wxString RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return wxString::FromUTF8(runtime);
    return wxFileName::GetTempDir();
}

} // namespace

wxString NamedLockPath(const wxString& name)
{
    return wxFileName(RuntimeFolder(), name + ".lock").GetFullPath();
}

bool HoldNamedLock(const wxString& name)
{
    // The temporary folder is shared: a link planted there under the lock's name must not
    // make us create or open a file elsewhere, and the file is the user's alone.
    const int file = open(NamedLockPath(name).fn_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    if (flock(file, LOCK_EX | LOCK_NB) != 0)
    {
        close(file);
        return false;
    }
    // Never closed: the system releases the lock when the process ends.
    return true;
}
