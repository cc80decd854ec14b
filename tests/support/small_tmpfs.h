#pragma once

#include <cstddef>
#include <string>

namespace testsupport
{

// A small file system in memory, mounted on a fresh folder, that a test fills to see what a
// full disk does. Mounting needs root (or the right to mount); without it Mounted() is false
// and the test skips. Unmounted and removed when the object goes.
class SmallTmpfs
{
public:
    // Room for `bytes` of data and `inodes` files, folders and links (its root one of them).
    explicit SmallTmpfs(size_t bytes = 64 * 1024, size_t inodes = 128);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return m_mounted; }
    // The path of a file named `name` on it.
    std::string Path(const std::string& name) const;
    // Takes up the room that is left with a file of its own, so that the next write of any
    // data fails with "no space left".
    void Fill() const;
    // Makes empty files until no inode is left, so that the next file, folder or hard link
    // cannot be made ("no space left") while data may still be written into existing files.
    void UseUpInodes() const;

private:
    std::string m_folder;
    bool m_mounted = false;
};

}  // namespace testsupport
