#include "platform/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

namespace
{

constexpr char kAccessAcl[] = "system.posix_acl_access";

bool IsSecurityLabel(std::string_view name)
{
    return name.rfind("security.", 0) == 0;
}

// The process may not read or set the attribute, or the file system keeps none such.
bool IsRefused(int error)
{
    return error == EPERM || error == EACCES || error == EOPNOTSUPP;
}

// What a call that tells the size it needs gives (a list of names, a value), asked again while
// it grows meanwhile; none when the call fails, errno telling why.
template <typename SizedCall>
std::optional<std::string> ReadAll(const SizedCall& call)
{
    for (;;)
    {
        const ssize_t size = call(nullptr, 0);
        if (size <= 0)
            return size == 0 ? std::optional<std::string>(std::string()) : std::nullopt;
        std::string bytes(static_cast<size_t>(size), '\0');
        const ssize_t read = call(bytes.data(), bytes.size());
        if (read >= 0)
        {
            bytes.resize(static_cast<size_t>(read));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// False when the attribute must be given and cannot be.
bool CopyAttribute(int from, int to, const char* name)
{
    const std::optional<std::string> value =
        ReadAll([&](char* buffer, size_t size) { return fgetxattr(from, name, buffer, size); });
    // ENODATA: the attribute was removed since the names were listed.
    if (value ? fsetxattr(to, name, value->data(), value->size(), 0) == 0 : errno == ENODATA)
        return true;
    return IsSecurityLabel(name) && IsRefused(errno);
}

} // namespace

bool TakeOverExtendedAttributes(int from, int to)
{
    const std::optional<std::string> names =
        ReadAll([&](char* buffer, size_t size) { return flistxattr(from, buffer, size); });
    if (!names && errno != EOPNOTSUPP)
        return false;
    bool access_acl = false;
    // The names follow one another, each ended by a null character.
    for (std::string_view rest = names ? *names : std::string_view(); !rest.empty();)
    {
        const std::string name(rest.substr(0, rest.find('\0')));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        access_acl = access_acl || name == kAccessAcl;
        if (!CopyAttribute(from, to, name.c_str()))
            return false;
    }
    return access_acl || fremovexattr(to, kAccessAcl) == 0 || errno == ENODATA || errno == EOPNOTSUPP;
}
