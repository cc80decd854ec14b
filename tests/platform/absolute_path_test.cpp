// A path that enters the program relative to the folder it was started in names the same file
// from anywhere afterwards.
#include "platform/absolute_path.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace
{

TEST(AbsolutePath, ARelativePathIsTakenFromTheCurrentFolder)
{
    testsupport::ScratchFolder scratch;
    const std::string folder = std::filesystem::canonical(scratch.Path("")).string();
    const testsupport::CurrentFolder here(folder);
    const struct
    {
        const char* given;
        std::string expected;
    } cases[] = {
        {"edge.png", folder + "/edge.png"},
        {"./edge.png", folder + "/edge.png"},
        {"sub/./edge.png", folder + "/sub/edge.png"},
        // Through a link "sub/.." need not be this folder: it stays for the system to follow.
        {"sub/../edge.png", folder + "/sub/../edge.png"},
        {"K\xC3\xA4nten.png", folder + "/K\xC3\xA4nten.png"},
        {"/tmp/edge.png", "/tmp/edge.png"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbsolutePath(wxString::FromUTF8(c.given)).utf8_string(), c.expected) << c.given;
}

} // namespace
