#pragma once

#include <optional>
#include <string>

// Where a plain open for writing would create the file that `path` names and that does not
// exist yet: the path itself, or where the chain of symbolic links it names ends, each
// relative link read from its own folder. None when the path names a file after all, or when
// such an open would refuse the links: too many of them (a loop), or one that the kernel does
// not follow for this process because another user left it in a shared folder such as /tmp
// (writable by all, with the sticky bit).
std::optional<std::string> CreatedFilePath(const std::string& path);
