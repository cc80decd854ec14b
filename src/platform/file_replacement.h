#pragma once

#include <wx/string.h>

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

// A new version of a file, saved the way a careful editor saves it:
// - A target that a plain open for writing would refuse (its mode or owner, a read-only
//   mount) is refused and stays as it was, as are a named pipe, a socket and a folder; the
//   check never waits, not even on a pipe.
// - A regular file, new or not, is written under a unique temporary name in its folder and
//   renamed over the target only when all of it was written and synced, so a failed write
//   leaves the previous version whole. The new file gets the old one's owner, group, mode and
//   extended attributes (its ACL, the user's attributes, its security labels where the process
//   may set them); a new file gets the mode a plain open with the given mode gives (less the
//   umask). A path that names the file through symbolic links replaces the file and keeps the
//   links. A link to a file that does not exist yet is followed as a plain open follows it:
//   the file is made where the chain of links ends (and refused where such an open would
//   refuse it, in a folder the process may not write, say), never in place of the link.
// - A file with other hard links (which a rename would part from it), one beside which no
//   temporary file can be made (a folder the process may not write), and one whose owner,
//   group, ACL or other attributes the process may not give a new file (so that who may use
//   it never changes), is written in place: the new content is kept in memory until Commit,
//   which secures the room for all of it in the file before writing over the old content, and
//   cuts the file to the new length. A disk without that room fails the save and leaves the
//   old content whole; only a write that fails after that (an I/O error) loses it.
// - A folder out of room or inodes, where not even the temporary file can be made, fails the
//   save; the old file stays as it was.
// - A device is written in place, since a rename would replace the node itself.
class FileReplacement
{
public:
    // Opens the file to write (the path is opened by its UTF-8 form); Get() is null when the
    // target is refused or nothing can be opened. A new file gets new_file_mode less the umask.
    explicit FileReplacement(const wxString& path, mode_t new_file_mode = 0666);
    // Removes the temporary file unless Commit put it in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    std::FILE* Get() const { return mp_file; }

    // Flushes, syncs and closes the file, then renames it over the target (a file written in
    // place gets its new content now); false when any step failed or an earlier write had failed.
    bool Commit();

private:
    // Writes the opened target itself: a device at once, a regular file at Commit.
    void OpenInPlace(int descriptor, bool regular);

    std::string m_target;
    std::string m_temporary; // empty when the target is written in place or was replaced
    std::FILE* mp_file = nullptr;
    bool m_sync = false; // whether Commit syncs what was written (not for a device)
    // A regular file written in place: its descriptor, and the new content mp_file collects.
    int m_in_place = -1;
    std::string m_content;
};

// How writing the whole content of a file ended.
enum class FileWriteResult
{
    Written,
    NotOpened,  // the target was refused, or nothing could be opened to write it
    NotWritten, // writing, syncing or putting the file in place failed
};

// Writes the bytes as the whole new content of the file through a FileReplacement.
FileWriteResult ReplaceFileContent(const wxString& path, std::string_view bytes, mode_t new_file_mode = 0666);
