#pragma once

#include <wx/string.h>

// Takes, without waiting, an exclusive lock on a file called name + ".lock" in the user's
// runtime folder ($XDG_RUNTIME_DIR, else the temporary folder) and keeps the file open for
// the rest of the process, so that the lock lasts as long as the process. True when this
// call holds the lock; false when another holder has it or the file cannot be opened (a
// symbolic link in its place is not followed). Only its owner may read or write the file.
bool HoldNamedLock(const wxString& name);

// The file HoldNamedLock locks for name.
wxString NamedLockPath(const wxString& name);
