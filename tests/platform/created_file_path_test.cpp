/*
 * Checks CreatedFilePath, which takes a save path and gives back the path where opening it to
 * create a file would put that file, following symbolic links. Each case builds its links in a
 * fresh scratch folder. The result is compared after lexical normalisation, so a relative link
 * target may come back joined to the link's own folder. A loop, or a link to a file that already
 * exists, gives no path. As root, a link that another user owns in a sticky, world-writable folder
 * is not followed, and the same link is followed when its owner asks.
 */
#include "platform/created_file_path.h"

#include "support/scratch_folder.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;

using testsupport::ScratchFolder;

TEST(CreatedFilePath, FollowsLinksToWhereAPlainOpenWouldMakeTheFile)
{
    const struct
    {
        const char* name;
        // Makes the links in the folder; the path to save to and where the file is to be made.
        std::function<std::pair<std::string, std::optional<std::string>>(const std::string& folder)> make;
    } cases[] = {
        {"no link",
         [](const std::string& folder) {
             return std::make_pair(folder + "/new.txt", std::optional<std::string>(folder + "/new.txt"));
         }},
        {"absolute link",
         [](const std::string& folder) {
             fs::create_symlink(folder + "/real/new.txt", folder + "/link");
             return std::make_pair(folder + "/link", std::optional<std::string>(folder + "/real/new.txt"));
         }},
        {"relative link, read from the link's own folder",
         [](const std::string& folder) {
             fs::create_symlink("../real/new.txt", folder + "/links/link");
             // The relative target is read from the folder holding the link, not from the current
             // folder. The expected path keeps the "..", and only the normalised comparison below
             // makes it equal real/new.txt.
             return std::make_pair(folder + "/links/link", std::optional<std::string>(folder + "/links/../real/new.txt"));
         }},
        {"chain of an absolute and a relative link",
         [](const std::string& folder) {
             fs::create_symlink("new.txt", folder + "/real/second");
             fs::create_symlink(folder + "/real/second", folder + "/links/first");
             // first points absolutely at second, whose relative target new.txt is read from real,
             // the folder of second, so both links are followed in turn.
             return std::make_pair(folder + "/links/first", std::optional<std::string>(folder + "/real/new.txt"));
         }},
        {"loop", [](const std::string& folder) {
             fs::create_symlink("b", folder + "/links/a");
             fs::create_symlink("a", folder + "/links/b");
             // a and b point at each other, so following them never reaches a file and no path is
             // expected.
             return std::make_pair(folder + "/links/a", std::optional<std::string>());
         }},
        // A link to a file that exists is no file to make.
        {"link to a file", [](const std::string& folder) {
             testsupport::WriteBytes(folder + "/real/old.txt", "old");
             fs::create_symlink("../real/old.txt", folder + "/links/old");
             return std::make_pair(folder + "/links/old", std::optional<std::string>());
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh scratch folder for each case keeps the links of one case out of the next.
        ScratchFolder scratch;
        const std::string folder = scratch.Path("case");
        fs::create_directories(folder + "/real");
        fs::create_directories(folder + "/links");
        const auto [path, expected] = c.make(folder);
        const std::optional<std::string> found = CreatedFilePath(path);
        // value_or prints the path that came back when none was expected.
        ASSERT_EQ(found.has_value(), expected.has_value()) << found.value_or("none");
        if (expected)
        {
            // lexically_normal removes "." and ".." by text alone, so the comparison does not
            // depend on which of these paths exist on disk.
            EXPECT_EQ(fs::path(*found).lexically_normal(), fs::path(*expected).lexically_normal());
        }
    }
}

TEST(CreatedFilePath, ALinkThatAnotherUserLeftInASharedFolderIsNotFollowed)
{
    if (!testsupport::UnprivilegedUser::RunningAsRoot())
        GTEST_SKIP() << "only root can make links of another user";
    ScratchFolder scratch;
    const std::string shared = scratch.Path("shared");
    fs::create_directory(shared);
    testsupport::OpenToEveryone(scratch.Path(""));
    // Mode 01777 sets the sticky bit on a folder that every user may write, the kind of folder
    // where one user's link could send another user's save elsewhere.
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0); // as /tmp
    {
        // Nobody's link to where root's save would make a file.
        const testsupport::UnprivilegedUser nobody;
        // Made while the process runs as nobody, so nobody owns the link.
        fs::create_symlink(scratch.Path("planted.txt"), shared + "/link");
    }
    // Back as root, the caller is not the link's owner, and the link is not followed.
    EXPECT_EQ(CreatedFilePath(shared + "/link"), std::nullopt);
    // Its owner's own link is followed.
    const testsupport::UnprivilegedUser nobody;
    // Running as nobody again makes the caller the link's owner, and the path the link names comes
    // back.
    EXPECT_EQ(CreatedFilePath(shared + "/link"), scratch.Path("planted.txt"));
}

} // namespace
