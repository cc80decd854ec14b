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
    explicit SmallTmpfs(size_t bytes = 64 * 1024);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return m_mounted; }
    // The path of a file named `name` on it.
    std::string Path(const std::string& name) const;
    // Takes up the room that is left with a file of its own, so that the next write of any
    // data fails with "no space left".
    void Fill() const;

private:
    std::string m_folder;
    bool m_mounted = false;
};

}  // namespace testsupport
