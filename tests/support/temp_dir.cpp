/*
 * Gives tests temporary folders. TempDir makes a uniquely named folder with mkdtemp and removes it
 * with its contents on destruction. ScopedConfigHome points XDG_CONFIG_HOME at such a folder and
 * restores the earlier value, and ReadFile reads a file whole.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport
{

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrane-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it writes into the string's own buffer.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = m_path + "/" + name;
    // The name may contain subfolders, so those are created first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

ScopedConfigHome::ScopedConfigHome()
{
    // An empty m_previous records that the variable was unset, so the destructor unsets it instead
    // of setting it to an empty value.
    if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
        m_previous = previous;
    setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1);
}

ScopedConfigHome::~ScopedConfigHome()
{
    if (m_previous)
        setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testsupport
