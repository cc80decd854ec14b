/*
 * Mounts a tmpfs with limited size and inode count on a fresh temporary folder and offers ways to
 * use up either its data space or its inodes. The constructor records whether the mount succeeded
 * instead of throwing. The destructor unmounts lazily and then removes the folder.
 */
#include "support/small_tmpfs.h"

#include "support/scratch_folder.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport
{

SmallTmpfs::SmallTmpfs(size_t bytes, size_t inodes) : m_folder(MakeTemporaryFolder("veltrane-tmpfs"))
{
    const std::string options =
        "size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(inodes) + ",mode=0777";
    // The mode option sets the permissions of the mount's root to 0777, so processes other than
    // the one that mounted it can create files there.
    m_mounted = mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallTmpfs::~SmallTmpfs()
{
    if (m_mounted)
        umount2(m_folder.c_str(), MNT_DETACH);
    rmdir(m_folder.c_str());
}

std::string SmallTmpfs::Path(const std::string& name) const
{
    return m_folder + "/" + name;
}

void SmallTmpfs::Fill() const
{
    const int file = open(Path(".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error("cannot fill the tmpfs");
    const std::vector<char> block(4096, 'f');
    // Whole pages are written until a write fails or writes nothing, and partial writes count as
    // progress.
    while (write(file, block.data(), block.size()) > 0)
    {
    }
    // A last partial page may still take a few bytes.
    while (write(file, block.data(), 1) > 0)
    {
    }
    close(file);
}

void SmallTmpfs::UseUpInodes() const
{
    // Names count up from .inode-0. ENOSPC ends the loop, and any other failure, such as EEXIST
    // for a name already there, throws.
    for (int i = 0;; ++i)
    {
        const std::string name = Path(".inode-" + std::to_string(i));
        const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file < 0)
        {
            if (errno != ENOSPC)
                throw std::runtime_error("cannot use up the inodes of the tmpfs");
            return;
        }
        close(file);
    }
}

}  // namespace testsupport
