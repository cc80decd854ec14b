#pragma once

#include <optional>
#include <string>

namespace testsupport
{

// A fresh folder under the temp folder, removed with everything in it at the end.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    // Writes bytes to the file name inside the folder and returns its full path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;

private:
    std::string m_path;
};

// A fresh XDG_CONFIG_HOME for the lifetime of the object, so that the settings store
// reads and writes there; the previous value comes back afterwards.
class ScopedConfigHome
{
public:
    ScopedConfigHome();
    ~ScopedConfigHome();

    const std::string& Path() const { return m_dir.Path(); }

private:
    TempDir m_dir;
    std::optional<std::string> m_previous;
};

// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

} // namespace testsupport
