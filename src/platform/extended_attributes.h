#pragma once

// Gives the new file open as `to` the extended attributes of the old file open as `from`, so
// that a file saved anew is used as the old one was:
// - its access ACL, and none when it had none (not the one that a file made in a folder with a
//   default ACL takes from the folder);
// - every other attribute of the old file (the user's own, root's trusted ones, an ACL of
//   another kind);
// - its security labels where the process may set them: a label that it may not set, or that
//   the file system does not keep, stays the one the system gives a new file.
// False when an attribute other than a security label cannot be read or given, or the ACL
// taken from the folder cannot be removed.
bool TakeOverExtendedAttributes(int from, int to);
