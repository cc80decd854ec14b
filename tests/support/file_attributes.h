#pragma once

#include <optional>
#include <string>

namespace testsupport
{

// The extended attributes that hold a file's access ACL and a folder's default ACL.
inline constexpr char kAccessAcl[] = "system.posix_acl_access";
inline constexpr char kDefaultAcl[] = "system.posix_acl_default";

// The bytes of the file's extended attribute; none when the file has no such attribute.
std::optional<std::string> AttributeOf(const std::string& path, const char* name);
// Gives the file (or folder) the attribute; false when the file system refuses it, errno
// telling why.
bool SetAttribute(const std::string& path, const char* name, const std::string& bytes);
// Takes the attribute away; true when the file has none left.
bool RemoveAttribute(const std::string& path, const char* name);

// The ACL written in the short text form, "u::rw,u:12345:rw,g::r,m::rw,o::-", as the kernel
// keeps it in an attribute: the version 2 (32 bits), then for each entry its tag and its
// permissions (16 bits each) and the user's or group's id (32 bits, all ones for the owner,
// the owning group, the mask and the others), all little-endian.
std::string AclAttribute(const std::string& text);

}  // namespace testsupport
