#include "platform/file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace
{

// The mode a new file gets from open() with 0666, which mkstemp's 0600 would narrow.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

FileReplacement::FileReplacement(const wxString& path) : m_target(path.fn_str())
{
    struct stat status;
    const bool exists = stat(m_target.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode))
    {
        mp_file = std::fopen(m_target.c_str(), "wb");
        return;
    }
    if (exists)
    {
        const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(m_target.c_str(), nullptr), &std::free);
        if (resolved)
            m_target = resolved.get();
    }

    std::string pattern = FolderOf(m_target) + "/.save-XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return;
    m_temporary = pattern;
    const mode_t mode = exists ? (status.st_mode & 07777) : NewFileMode();
    if (fchmod(descriptor, mode) != 0 || !(mp_file = fdopen(descriptor, "wb")))
        close(descriptor);
}

FileReplacement::~FileReplacement()
{
    if (mp_file)
        std::fclose(mp_file);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

bool FileReplacement::Commit()
{
    if (!mp_file)
        return false;
    bool written = std::fflush(mp_file) == 0 && !std::ferror(mp_file);
    if (!m_temporary.empty())
        written = written && fsync(fileno(mp_file)) == 0;
    written = std::fclose(mp_file) == 0 && written;
    mp_file = nullptr;
    if (!written || m_temporary.empty())
        return written;
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return false;
    m_temporary.clear();
    return true;
}
