#pragma once

#include "support/scratch_folder.h"

#include <optional>
#include <string>

namespace testsupport
{

// A fresh XDG_CONFIG_HOME for the lifetime of the object, so that the settings store
// reads and writes there; the previous value comes back afterwards. The folder itself
// does not exist until something is written.
class ScopedConfigHome
{
public:
    ScopedConfigHome();
    ~ScopedConfigHome();
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

    const std::string& Path() const { return m_path; }

private:
    ScratchFolder m_scratch;
    std::string m_path;
    std::optional<std::string> m_previous;
};

} // namespace testsupport
