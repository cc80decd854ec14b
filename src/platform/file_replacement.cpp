#include "platform/file_replacement.h"

#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <random>

namespace
{

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a file under a new unique name in the folder. Made by open() rather than mkstemp,
// whose mode is always 0600, so that a new file gets `mode` less the process's umask, as a
// plain open gives it. -1 when no file can be made there.
int CreateUniqueFile(const std::string& folder, mode_t mode, std::string* name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        std::string candidate = folder + "/.save-";
        for (int i = 0; i < 8; ++i)
            candidate += kLetters[letter(random)];
        const int descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (descriptor >= 0)
        {
            *name = candidate;
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Gives the new file the old one's owner, group and mode; false when the process may not give
// them all, since a file that changed hands or group would change who may read it. The mode
// comes last: a change of owner clears its set-user-id and set-group-id bits.
bool TakeOverOwnerAndMode(int descriptor, const struct stat& old)
{
    return fchown(descriptor, old.st_uid, old.st_gid) == 0 && fchmod(descriptor, old.st_mode & 07777) == 0;
}

// The file a path names at the end of its symbolic links, so that the links stay.
std::string ResolvedPath(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

} // namespace

FileReplacement::FileReplacement(const wxString& path) : m_target(path.fn_str())
{
    if (m_target.empty())
        return;
    // Opening the target for writing tells at once whether the process may write it; without
    // O_NONBLOCK the open of a named pipe would wait for a reader.
    const int target = open(m_target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (target < 0)
    {
        if (errno != ENOENT)
            return;
        const int created = CreateUniqueFile(FolderOf(m_target), 0666, &m_temporary);
        if (created < 0)
            return;
        m_sync = true;
        mp_file = StreamOverDescriptor(created, "wb");
        return;
    }

    struct stat status;
    if (fstat(target, &status) != 0 || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) ||
        S_ISDIR(status.st_mode))
    {
        close(target);
        return;
    }
    if (!S_ISREG(status.st_mode))
    {
        OpenInPlace(target, false);
        return;
    }

    m_target = ResolvedPath(m_target);
    m_sync = true;
    if (status.st_nlink == 1)
    {
        // Private until it has the old file's owner and mode.
        const int replacement = CreateUniqueFile(FolderOf(m_target), 0600, &m_temporary);
        if (replacement >= 0 && TakeOverOwnerAndMode(replacement, status))
        {
            close(target);
            mp_file = StreamOverDescriptor(replacement, "wb");
            return;
        }
        if (replacement >= 0)
        {
            close(replacement);
            unlink(m_temporary.c_str());
        }
        m_temporary.clear();
    }
    OpenInPlace(target, true);
}

void FileReplacement::OpenInPlace(int descriptor, bool regular)
{
    if (regular && ftruncate(descriptor, 0) != 0)
    {
        close(descriptor);
        return;
    }
    mp_file = StreamOverDescriptor(descriptor, "wb");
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
    if (m_sync)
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

FileWriteResult ReplaceFileContent(const wxString& path, std::string_view bytes)
{
    FileReplacement file(path);
    if (!file.Get())
        return FileWriteResult::NotOpened;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.Get()) == bytes.size();
    return written && file.Commit() ? FileWriteResult::Written : FileWriteResult::NotWritten;
}
