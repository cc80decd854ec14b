/*
 * Checks which command lines open the main window and which do not. It also checks that the
 * declared switches and options parse, leaving only the positional words.
 */
#include "app/start/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Prepends a program name as argv[0] and ends the array with a null pointer, as main receives it.
// words is a copy, so the data() pointers stay valid while argv is used.
bool OpensMainWindowFor(std::vector<std::string> words)
{
    words.insert(words.begin(), "veltrane");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return OpensMainWindow(static_cast<int>(words.size()), argv.data());
}

TEST(CommandLineTest, OnlyFileListsOpenTheMainWindow)
{
    EXPECT_TRUE(OpensMainWindowFor({}));
    EXPECT_TRUE(OpensMainWindowFor({"a.jpg", "b.png"}));
    EXPECT_TRUE(OpensMainWindowFor({"MTF", "50", "a.jpg"})); // no batch command: files to open
    EXPECT_TRUE(OpensMainWindowFor({"-s", "--left=5", "a.jpg"}));

    EXPECT_FALSE(OpensMainWindowFor({"mtf50", "a.png", "1", "2", "3", "4", "log.txt"}));
    EXPECT_FALSE(OpensMainWindowFor({"mtf50", "a.png"})); // malformed, still a batch command line
    EXPECT_FALSE(OpensMainWindowFor({"-l", "5", "lsfall"}));
    EXPECT_FALSE(OpensMainWindowFor({"-h"}));
    EXPECT_FALSE(OpensMainWindowFor({"--bogus", "a.jpg"}));
    EXPECT_FALSE(OpensMainWindowFor({"-l"})); // an option without its number
}

TEST(CommandLineTest, DeclaresTheSwitchesAndOptionsWithoutEffect)
{
    wxCmdLineParser parser;
    DeclareCommandLine(parser);
    // After "--", -7 is taken as a positional word and not as an option.
    parser.SetCmdLine("-s -l 1 -t 2 -r 3 -b 4 --left=5 a.jpg -- -7");
    // Parse(false) prints no usage text, and 0 means success, so every switch and option in the
    // line must be declared.
    ASSERT_EQ(parser.Parse(false), 0);
    const std::vector<wxString> expected = {"a.jpg", "-7"};
    EXPECT_EQ(PositionalParameters(parser), expected);
}

} // namespace
