#pragma once

#include <wx/string.h>

// The path as the desktop hands it to a program: a relative path is taken from the current
// folder, so that it names the same file from anywhere later (a workspace, the recent files).
// "." components of a relative path are dropped; ".." stays, since through a symbolic link
// "a/.." need not be the folder "a" is in. An absolute or empty path is returned as it is,
// and so is any path when the current folder no longer exists.
wxString AbsolutePath(const wxString& path);
