/*
 * Points XDG_CONFIG_HOME at a path inside a scratch folder for the object's lifetime; the
 * destructor restores the previous value or unsets it.
 */
#include "support/scoped_config_home.h"

#include <cstdlib>

namespace testsupport
{

// m_scratch is declared before m_path, so it already exists when this initializer calls its Path.
ScopedConfigHome::ScopedConfigHome() : m_path(m_scratch.Path("config"))
{
    if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
        m_previous = previous;
    setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
}

ScopedConfigHome::~ScopedConfigHome()
{
    if (m_previous)
        setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace testsupport
