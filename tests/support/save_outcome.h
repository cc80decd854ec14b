#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport
{

// How a save ended for its target: replaced by a new file, written in place (the same file),
// or refused and left as it was.
enum class SaveOutcome
{
    Replaced,
    InPlace,
    Refused,
};

// "replaced", "written in place", "refused": for comparisons that say what happened.
const char* OutcomeName(SaveOutcome outcome);

// The file a path names (through symbolic links): which one it is, its kind (S_IFREG,
// S_IFIFO, ...; 0 when there is none), its owner and group and its permission bits.
struct FileNode
{
    dev_t device = 0;
    ino_t inode = 0;
    mode_t type = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t permissions = 0;

    bool IsSameFile(const FileNode& other) const { return device == other.device && inode == other.inode; }
};

FileNode NodeOf(const std::string& path);

// How a save that went through ended for the path: written in place when it still names the
// file it named before, else replaced.
SaveOutcome OutcomeSince(const FileNode& before, const std::string& path);

}  // namespace testsupport
