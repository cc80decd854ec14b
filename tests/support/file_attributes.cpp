/*
 * Reads, writes and removes a file's extended attributes through the xattr calls, and turns
 * short-form ACL text into the byte layout the kernel stores. AclAttribute walks the
 * comma-separated entries and appends each one's fields through PutLittleEndian, AclTag and
 * AclPermissions. The attribute functions return false or no value when a call fails, leaving
 * errno set by the failing call.
 */
#include "support/file_attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace testsupport
{

namespace
{

// Appends the low `size` bytes of value, least significant first, and drops any higher bytes;
// value 2 with size 4 gives 02 00 00 00.
void PutLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The tag of an entry from its kind ('u', 'g', 'm', 'o') and whether it names a user or group.
uint32_t AclTag(char kind, bool named)
{
    switch (kind)
    {
    case 'u': return named ? 0x02 : 0x01;
    case 'g': return named ? 0x08 : 0x04;
    case 'm': return 0x10;
    case 'o': return 0x20;
    }
    // An unknown kind letter throws, so a malformed ACL text stops the test instead of producing
    // an attribute.
    throw std::invalid_argument("not an ACL entry kind: " + std::string(1, kind));
}

uint32_t AclPermissions(const std::string& text)
{
    uint32_t permissions = 0;
    // Letters other than r, w and x, such as '-', add nothing: "rw" gives 6 and "-" gives 0.
    for (const char letter : text)
        permissions |= letter == 'r' ? 4 : letter == 'w' ? 2 : letter == 'x' ? 1 : 0;
    return permissions;
}

} // namespace

std::optional<std::string> AttributeOf(const std::string& path, const char* name)
{
    // A null buffer asks only for the attribute's size, so the string can be allocated to fit
    // before the real read.
    const ssize_t size = getxattr(path.c_str(), name, nullptr, 0);
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    const ssize_t read = getxattr(path.c_str(), name, bytes.data(), bytes.size());
    if (read < 0)
        return std::nullopt;
    // The second read can return fewer bytes than first reported; the string keeps only those.
    bytes.resize(static_cast<size_t>(read));
    return bytes;
}

bool SetAttribute(const std::string& path, const char* name, const std::string& bytes)
{
    return setxattr(path.c_str(), name, bytes.data(), bytes.size(), 0) == 0;
}

bool RemoveAttribute(const std::string& path, const char* name)
{
    // errno is read only when removexattr failed, and an attribute that was already absent counts
    // as removed.
    return removexattr(path.c_str(), name) == 0 || errno == ENODATA;
}

std::string AclAttribute(const std::string& text)
{
    std::string bytes;
    PutLittleEndian(bytes, 2, 4);
    std::istringstream entries(text);
    for (std::string entry; std::getline(entries, entry, ',');)
    {
        const size_t first = entry.find(':');
        const size_t second = entry.find(':', first + 1);
        // The kind must be a single letter before the first colon, and a second colon must follow;
        // in "u:12345:rw", first is 1, second is 7 and the id is "12345".
        if (first != 1 || second == std::string::npos)
            throw std::invalid_argument("not an ACL entry: " + entry);
        const std::string id = entry.substr(first + 1, second - first - 1);
        PutLittleEndian(bytes, AclTag(entry[0], !id.empty()), 2);
        PutLittleEndian(bytes, AclPermissions(entry.substr(second + 1)), 2);
        // A non-numeric id makes std::stoul throw.
        PutLittleEndian(bytes, id.empty() ? 0xFFFFFFFFu : static_cast<uint32_t>(std::stoul(id)), 4);
    }
    return bytes;
}

}  // namespace testsupport
