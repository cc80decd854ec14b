#include "platform/file_replacement.h"

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

namespace
{

using testsupport::FileSizeLimit;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

namespace fs = std::filesystem;

bool Write(FileReplacement& file, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), file.Get()) == text.size();
}

// The names in the folder, to see that no temporary file is left behind.
size_t EntryCount(const std::string& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

mode_t ModeOf(const std::string& path)
{
    struct stat status;
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(FileReplacement, TargetChangesOnlyWhenCommitted)
{
    ScratchFolder folder;
    const std::string path = folder.Path("workspace.vltx");
    WriteBytes(path, "old");
    {
        FileReplacement file(wxString::FromUTF8(path));
        ASSERT_TRUE(file.Get());
        ASSERT_TRUE(Write(file, "new content"));
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadBytes(path), "new content");
    EXPECT_EQ(EntryCount(folder.Path("")), 1u);
}

TEST(FileReplacement, AbandonedOrFailedWriteKeepsThePreviousFileAndLeavesNothing)
{
    const std::function<void(FileReplacement&)> failures[] = {
        [](FileReplacement& file) { Write(file, "never committed"); },
        [](FileReplacement& file) {
            const FileSizeLimit limit(8);
            Write(file, std::string(100000, 'x')); // fails at the limit, here or at the flush
            EXPECT_FALSE(file.Commit());
        },
    };
    ScratchFolder folder;
    const std::string path = folder.Path("workspace.vltx");
    WriteBytes(path, "old");
    for (const auto& fail : failures)
    {
        {
            FileReplacement file(wxString::FromUTF8(path));
            ASSERT_TRUE(file.Get());
            fail(file);
        }
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(EntryCount(folder.Path("")), 1u);
    }
}

TEST(FileReplacement, KeepsTheModeOfTheFileAndGivesANewFileTheUsualMode)
{
    ScratchFolder folder;
    const std::string kept = folder.Path("kept.vltx");
    WriteBytes(kept, "old");
    chmod(kept.c_str(), 0640);
    FileReplacement replacement(wxString::FromUTF8(kept));
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(ModeOf(kept), 0640u);

    // A new file gets what open() with 0666 and the process's umask gives.
    const mode_t previous = umask(022);
    const std::string created = folder.Path("created.vltx");
    FileReplacement creation(wxString::FromUTF8(created));
    const bool committed = creation.Commit();
    umask(previous);
    ASSERT_TRUE(committed);
    EXPECT_EQ(ModeOf(created), 0644u);
}

TEST(FileReplacement, LinkStaysAndTheFileItNamesIsReplaced)
{
    ScratchFolder folder;
    fs::create_directory(folder.Path("real"));
    const std::string target = folder.Path("real/workspace.vltx");
    const std::string link = folder.Path("link.vltx");
    WriteBytes(target, "old");
    fs::create_symlink(target, link);
    FileReplacement file(wxString::FromUTF8(link));
    ASSERT_TRUE(Write(file, "new"));
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(FileReplacement, DeviceIsWrittenInPlaceNeverReplaced)
{
    {
        FileReplacement file("/dev/null");
        ASSERT_TRUE(Write(file, "discarded"));
        EXPECT_TRUE(file.Commit());
    }
    {
        FileReplacement file("/dev/full"); // every write fails, as on a full disk
        ASSERT_TRUE(file.Get());
        Write(file, "lost");
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(FileReplacement, FolderOrMissingFolderCannotBeOpened)
{
    ScratchFolder folder;
    EXPECT_FALSE(FileReplacement(wxString::FromUTF8(folder.Path("no/such/file.vltx"))).Get());
    EXPECT_FALSE(FileReplacement(wxString::FromUTF8(folder.Path(""))).Get());
    EXPECT_EQ(EntryCount(folder.Path("")), 0u);
}

TEST(FileReplacement, NonAsciiNameIsTheUtf8OneOnDisk)
{
    ScratchFolder folder;
    const std::string path = folder.Path("K\xC3\xA4nten \xE2\x82\xAC.vltx");
    FileReplacement file(wxString::FromUTF8(path));
    ASSERT_TRUE(Write(file, "x"));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadBytes(path), "x");
}

} // namespace
