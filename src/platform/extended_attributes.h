#pragma once

// Gives the new file open as `to` the extended attributes of the old file open as `from`, so
// that a file saved anew is used as the old one was:
// - its access ACL, and none when it had none (not the one that a file made in a folder with a
//   default ACL takes from the folder);
// - every other attribute it lists (the user's own, root's trusted ones, an ACL of another
//   kind);
// - its security labels where the process may set them: one that it may not set, or that the
//   file system does not keep, is left as the system labels a new file.
// False when any other attribute cannot be read or given, or a taken ACL cannot be removed.
bool TakeOverExtendedAttributes(int from, int to);
