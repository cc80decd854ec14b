#pragma once

#include <wx/string.h>

#include <cstdio>
#include <string>

// A new version of a file, written under a unique temporary name in the file's folder and
// renamed over the file only when all of it was written and closed: a failed write leaves
// the previous version as it was. A path that names an existing file through symbolic links
// replaces the file they lead to and keeps the links. An existing target that is no regular
// file (a device, a pipe) is written in place, since a rename would replace the node itself.
class FileReplacement
{
public:
    // Opens the temporary file (the path is opened by its UTF-8 form); Get() is null when
    // that fails.
    explicit FileReplacement(const wxString& path);
    // Removes the temporary file unless Commit put it in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    std::FILE* Get() const { return mp_file; }

    // Flushes, syncs and closes the file, then renames it over the target; false when any
    // step failed or an earlier write had failed.
    bool Commit();

private:
    std::string m_target;
    std::string m_temporary; // empty when the target is written in place or was replaced
    std::FILE* mp_file = nullptr;
};
