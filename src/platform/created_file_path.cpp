#include "platform/created_file_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// Whether the kernel's protection of shared folders keeps this process from following the
// link: one made by neither the process's user nor the folder's owner, in a folder that every
// user may write and that keeps each file to its owner.
bool IsProtectedLink(const struct stat& link, const fs::path& folder)
{
    struct stat status;
    if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0)
        return true;
    const bool shared = (status.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return shared && link.st_uid != geteuid() && link.st_uid != status.st_uid;
}

} // namespace

std::optional<std::string> CreatedFilePath(const std::string& path)
{
    fs::path at = path;
    for (int links = 0; links <= kMostLinks; ++links)
    {
        struct stat status;
        if (lstat(at.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional<std::string>(at.string()) : std::nullopt;
        if (!S_ISLNK(status.st_mode) || IsProtectedLink(status, at.parent_path()))
            return std::nullopt;
        std::error_code error;
        const fs::path text = fs::read_symlink(at, error);
        if (error || text.empty())
            return std::nullopt;
        // An absolute link replaces the path; a relative one goes on from the link's folder.
        at = at.parent_path() / text;
    }
    return std::nullopt;
}
