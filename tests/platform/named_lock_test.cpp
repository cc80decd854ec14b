#include "platform/named_lock.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace
{

// Points XDG_RUNTIME_DIR at a folder (or nowhere) for one test.
class ScopedRuntimeDir
{
public:
    explicit ScopedRuntimeDir(const char* value)
    {
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR"))
            m_previous = previous;
        if (value)
            setenv("XDG_RUNTIME_DIR", value, 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    ~ScopedRuntimeDir()
    {
        if (m_previous)
            setenv("XDG_RUNTIME_DIR", m_previous->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<std::string> m_previous;
};

TEST(NamedLockTest, LivesInTheRuntimeFolderAndRefusesASecondHolderAtOnce)
{
    testsupport::ScratchFolder folder;
    const std::string runtime = folder.Path("");
    ScopedRuntimeDir scoped(runtime.c_str());

    EXPECT_TRUE(HoldNamedLock("first-instance"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("first-instance.lock")));
    // A second open of the same file is a second holder: refused, not waited for.
    EXPECT_FALSE(HoldNamedLock("first-instance"));
    EXPECT_TRUE(HoldNamedLock("another-name"));
}

// A link planted under the lock's name in a shared temporary folder must not make the
// program create or open a file elsewhere; the lock is then simply not held.
TEST(NamedLockTest, DoesNotFollowALinkInPlaceOfTheLockFile)
{
    testsupport::ScratchFolder folder;
    const std::string runtime = folder.Path("");
    ScopedRuntimeDir scoped(runtime.c_str());
    std::filesystem::create_directory(folder.Path("elsewhere"));
    std::filesystem::create_symlink(folder.Path("elsewhere/planted"), folder.Path("linked.lock"));

    EXPECT_FALSE(HoldNamedLock("linked"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("elsewhere/planted")));
}

// The lock file is the user's alone.
TEST(NamedLockTest, CreatesTheLockFileForItsOwnerOnly)
{
    testsupport::ScratchFolder folder;
    const std::string runtime = folder.Path("");
    ScopedRuntimeDir scoped(runtime.c_str());
    ASSERT_TRUE(HoldNamedLock("private"));
    const std::filesystem::perms permissions = std::filesystem::status(folder.Path("private.lock")).permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(NamedLockTest, FallsBackToTheTemporaryFolder)
{
    for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/folder"})
    {
        ScopedRuntimeDir scoped(runtime);
        EXPECT_EQ(NamedLockPath("x"), wxFileName(wxFileName::GetTempDir(), "x.lock").GetFullPath());
    }
}

} // namespace
