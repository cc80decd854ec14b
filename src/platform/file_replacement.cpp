#include "platform/file_replacement.h"

#include "platform/created_file_path.h"
#include "platform/extended_attributes.h"
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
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
// plain open gives it. -1 when no file can be made there, errno telling why.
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

// Gives the new file the old one's owner, group, extended attributes (its ACL among them) and
// mode; false when the process may not give them all, since a file that changed hands, group
// or ACL would change who may use it. The mode comes last: a change of owner clears its
// set-user-id and set-group-id bits. It leaves the ACL just given as it was, since the old
// mode agrees with the old ACL.
bool TakeOverOwnerAndAccess(int old_file, int descriptor, const struct stat& old)
{
    return fchown(descriptor, old.st_uid, old.st_gid) == 0 && TakeOverExtendedAttributes(old_file, descriptor) &&
           fchmod(descriptor, old.st_mode & 07777) == 0;
}

// A folder without room for a new file: writing the old one in place instead would need
// room too, and on a full disk it would lose the old content halfway.
bool IsOutOfRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Secures the room for `size` bytes in the open file that now holds `old_size`: every block
// from its start, since a file with holes needs new blocks inside its old length too (those it
// has cost nothing). Where the file system cannot reserve room, only what lies beyond the old
// end is reserved (from there, so that the C library's own reservation never reads the file
// opened only for writing). A failed reservation leaves the old length.
bool ReserveRoom(int descriptor, off_t old_size, off_t size)
{
    if (size == 0 || fallocate(descriptor, 0, 0, size) == 0)
        return true;
    if (errno == EOPNOTSUPP && (size <= old_size || posix_fallocate(descriptor, old_size, size - old_size) == 0))
        return true;
    // A reservation that failed halfway may have lengthened the file.
    [[maybe_unused]] const int cut = ftruncate(descriptor, old_size);
    return false;
}

// Rewrites the open file with the bytes once their room is secured, so that a full disk
// leaves the old content whole; then cuts it to their length and syncs it.
bool RewriteInPlace(int descriptor, const std::string& content)
{
    const char* bytes = content.data();
    const size_t size = content.size();
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !ReserveRoom(descriptor, status.st_size, static_cast<off_t>(size)))
        return false;
    for (size_t done = 0; done < size;)
    {
        const ssize_t written = pwrite(descriptor, bytes + done, size - done, static_cast<off_t>(done));
        if (written > 0)
            done += static_cast<size_t>(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return ftruncate(descriptor, static_cast<off_t>(size)) == 0 && fsync(descriptor) == 0;
}

// The write function of a stream that keeps what is written in the string it is opened on.
ssize_t KeepWritten(void* content, const char* bytes, size_t size)
{
    try
    {
        static_cast<std::string*>(content)->append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    catch (const std::bad_alloc&)
    {
        return -1;
    }
}

// The file a path names at the end of its symbolic links, so that the links stay.
std::string ResolvedPath(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

} // namespace

FileReplacement::FileReplacement(const wxString& path, mode_t new_file_mode) : m_target(path.fn_str())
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
        // Made where a plain open would make it, so that a link to a file not made yet stays.
        const std::optional<std::string> created_at = CreatedFilePath(m_target);
        if (!created_at)
            return;
        m_target = *created_at;
        const int created = CreateUniqueFile(FolderOf(m_target), new_file_mode, &m_temporary);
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
        // Private until it has the old file's owner, ACL and mode.
        const int replacement = CreateUniqueFile(FolderOf(m_target), 0600, &m_temporary);
        if (replacement < 0 && IsOutOfRoom(errno))
        {
            close(target);
            return;
        }
        if (replacement >= 0 && TakeOverOwnerAndAccess(target, replacement, status))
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
    if (!regular)
    {
        mp_file = StreamOverDescriptor(descriptor, "wb");
        return;
    }
    // The new content is kept in memory until Commit: the old one stays as it is until all of
    // the new one has room in the file. A stream of our own rather than open_memstream, which
    // breaks when a caller takes its buffer away with setvbuf.
    mp_file = fopencookie(&m_content, "wb", {nullptr, KeepWritten, nullptr, nullptr});
    if (mp_file)
        m_in_place = descriptor;
    else
        close(descriptor);
}

FileReplacement::~FileReplacement()
{
    if (mp_file)
        std::fclose(mp_file);
    if (m_in_place >= 0)
        close(m_in_place);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

bool FileReplacement::Commit()
{
    if (!mp_file)
        return false;
    bool written = std::fflush(mp_file) == 0 && !std::ferror(mp_file);
    if (m_sync && m_in_place < 0)
        written = written && fsync(fileno(mp_file)) == 0;
    written = std::fclose(mp_file) == 0 && written;
    mp_file = nullptr;
    if (m_in_place >= 0)
        written = written && RewriteInPlace(m_in_place, m_content);
    if (!written || m_temporary.empty())
        return written;
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return false;
    m_temporary.clear();
    return true;
}

FileWriteResult ReplaceFileContent(const wxString& path, std::string_view bytes, mode_t new_file_mode)
{
    FileReplacement file(path, new_file_mode);
    if (!file.Get())
        return FileWriteResult::NotOpened;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.Get()) == bytes.size();
    return written && file.Commit() ? FileWriteResult::Written : FileWriteResult::NotWritten;
}
