#pragma once

#include <cstddef>
#include <string>

namespace testsupport
{

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a file named `name` (UTF-8) in the folder.
    std::string Path(const std::string& name) const;

private:
    std::string m_path;
};

// The current folder is `folder` while the object lives; then the one before it again.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::string& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::string m_previous;
};

// Makes a fresh folder under the system's temporary folder, named from the prefix; its path.
std::string MakeTemporaryFolder(const std::string& prefix);

// How many names the folder holds, to see that nothing was left behind.
size_t EntryCount(const std::string& folder);

// The whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// Replaces the file by exactly these bytes.
void WriteBytes(const std::string& path, const std::string& bytes);
// The same, then gives the file the mode (permission bits, such as 0444).
void WriteFileWithMode(const std::string& path, const std::string& bytes, unsigned mode);

}  // namespace testsupport
