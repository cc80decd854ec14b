#pragma once

#include <string>

namespace testsupport
{

// While the object lives, the process acts on files as the user "nobody" when the tests run
// as root, who may write any file whatever its mode; otherwise as itself. Files it is to reach
// meanwhile lie in folders that user may enter (see OpenToEveryone).
class UnprivilegedUser
{
public:
    UnprivilegedUser();
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    // Whether the tests run as root, who may make files of another owner.
    static bool RunningAsRoot();
    // The user and group "nobody" acts as.
    static constexpr unsigned kUser = 65534;
    static constexpr unsigned kGroup = 65534;

private:
    bool m_dropped = false;
};

// Lets every user enter, read and write the folder (mode 0777).
void OpenToEveryone(const std::string& folder);

}  // namespace testsupport
