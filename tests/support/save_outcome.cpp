/*
 * Names save outcomes and identifies files by device and inode, so that a test can tell whether a
 * save rewrote the same file or put a new one at the path.
 */
#include "support/save_outcome.h"

#include <sys/stat.h>

namespace testsupport
{

const char* OutcomeName(SaveOutcome outcome)
{
    switch (outcome)
    {
    case SaveOutcome::Replaced: return "replaced";
    case SaveOutcome::InPlace: return "written in place";
    case SaveOutcome::Refused: return "refused";
    }
    // This line is reached only for a value outside the three enumerators.
    return "";
}

FileNode NodeOf(const std::string& path)
{
    struct stat status;
    // A path that cannot be stat'ed gives a default node whose kind 0 says there is no file.
    if (stat(path.c_str(), &status) != 0)
        return {};
    return {status.st_dev,        status.st_ino,       static_cast<mode_t>(status.st_mode & S_IFMT),
            status.st_uid,        status.st_gid,       static_cast<mode_t>(status.st_mode & 07777)};
}

SaveOutcome OutcomeSince(const FileNode& before, const std::string& path)
{
    // A path that no longer names any file compares unequal to before and so counts as replaced.
    return NodeOf(path).IsSameFile(before) ? SaveOutcome::InPlace : SaveOutcome::Replaced;
}

}  // namespace testsupport
