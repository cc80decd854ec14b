/*
 * Makes uniquely named folders under the system temporary folder with mkdtemp. ScratchFolder owns
 * such a folder and removes it recursively, and CurrentFolder switches the working folder and
 * switches back. Small helpers count a folder's entries and read or write whole files.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace testsupport
{

std::string MakeTemporaryFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp rewrites the six X's in place, so it needs a writable copy that ends in a null
    // character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return name.data();
}

CurrentFolder::CurrentFolder(const std::string& folder) : m_previous(std::filesystem::current_path().string())
{
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder()
{
    std::error_code ignored;
    // The error_code overload does not throw, so a previous folder that has gone away cannot make
    // the destructor throw.
    std::filesystem::current_path(m_previous, ignored);
}

ScratchFolder::ScratchFolder() : m_path(MakeTemporaryFolder("veltrane"))
{
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Removal errors are ignored for the same reason, and the folder may then stay behind.
    std::filesystem::remove_all(m_path, ignored);
}

std::string ScratchFolder::Path(const std::string& name) const { return m_path + "/" + name; }

// Counts only direct entries; directory_iterator leaves out . and .. and throws when the folder
// cannot be opened.
size_t EntryCount(const std::string& folder)
{
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the stream failed and yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteFileWithMode(const std::string& path, const std::string& bytes, unsigned mode)
{
    WriteBytes(path, bytes);
    // Every permission bit is replaced, so 0444 leaves the file read-only for everyone.
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
}

}  // namespace testsupport
