/*
 * Checks ParseBatchCommandLine on the word lists a batch run passes it. It covers the accepted
 * forms of the six commands with their defaults, the lines it must refuse, the inclusive rectangle
 * BatchRequest::Rect spans from the four corners, and the exact command names FindBatchCommand
 * knows.
 */
#include "app/batch/batch_command_line.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

std::vector<wxString> Words(std::initializer_list<const char*> words)
{
    return std::vector<wxString>(words.begin(), words.end());
}

TEST(BatchCommandLineTest, ReadsEveryFormOfTheSixCommands)
{
    // The level commands take a number, the image, optional channels, four corners and the log;
    // without channels all four, "rgby", are read. Corners 1, 2, 30, 40 are inclusive: width 30 -
    // 1 + 1 = 30, height 40 - 2 + 1 = 39.
    std::optional<BatchRequest> r =
        ParseBatchCommandLine(Words({"mtf", "33.3", "a.png", "1", "2", "30", "40", "l.txt"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, BatchCommand::MTF);
    EXPECT_EQ(r->number, 33.3);
    EXPECT_EQ(r->image_path, "a.png");
    EXPECT_EQ(r->channels, "rgby");
    EXPECT_EQ(r->Rect(), wxRect(1, 2, 30, 39));
    EXPECT_EQ(r->log_path, "l.txt");

    r = ParseBatchCommandLine(Words({"mtff", "0.25", "a.png", "g", "1", "2", "30", "40", "l.txt"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, BatchCommand::MTFF);
    EXPECT_EQ(r->number, 0.25);
    EXPECT_EQ(r->channels, "g");
    // The corners stay as given, the bottom as 40.
    EXPECT_EQ((std::vector<int>{r->left, r->top, r->right, r->bottom}), (std::vector<int>{1, 2, 30, 40}));
    EXPECT_EQ(r->log_path, "l.txt");

    // The four commands without a level take seven words, and their level is 50.
    const std::pair<const char*, BatchCommand> sevens[] = {{"mtf50", BatchCommand::MTF50},
                                                           {"mtfall", BatchCommand::MTFAll},
                                                           {"lsfall", BatchCommand::LSFAll},
                                                           {"esfall", BatchCommand::ESFAll}};
    for (const auto& [name, command] : sevens)
    {
        r = ParseBatchCommandLine(Words({name, "a.png", "1", "2", "30", "40", "l.txt"}));
        ASSERT_TRUE(r) << name;
        EXPECT_EQ(r->command, command);
        EXPECT_EQ(r->number, 50.0);
        EXPECT_EQ(r->channels, "rgby");
        EXPECT_EQ(r->Rect(), wxRect(1, 2, 30, 39));
        EXPECT_EQ(r->log_path, "l.txt");
    }
}

TEST(BatchCommandLineTest, RefusesMalformedCommandLines)
{
    // Each of these fails: word counts other than 7 for the commands without a level and 8 or 9
    // for the others, numbers that are not wholly finite decimals in C notation, corners that are
    // not whole decimals or lie beyond int, channel words other than one lower-case channel or
    // "rgby", and names in another case.
    const std::vector<std::vector<wxString>> cases = {
        Words({"mtf50", "a.png", "1", "2", "3", "l.txt"}),                  // too few
        Words({"mtf50", "a.png", "1", "2", "3", "4", "5", "l.txt"}),        // too many
        Words({"mtf", "50", "a.png", "1", "2", "3", "l.txt"}),              // 7
        Words({"mtf", "50", "a.png", "r", "1", "2", "3", "4", "5", "l.txt"}), // 10
        Words({"mtf", "fifty", "a.png", "1", "2", "3", "4", "l.txt"}),      // level not a number
        Words({"mtf", "50%", "a.png", "1", "2", "3", "4", "l.txt"}),        // not wholly a number
        Words({"mtff", "0,25", "a.png", "1", "2", "3", "4", "l.txt"}),      // C notation only
        Words({"mtf", "1e999", "a.png", "1", "2", "3", "4", "l.txt"}),      // out of range
        Words({"mtf", "nan", "a.png", "1", "2", "3", "4", "l.txt"}),        // not a finite number
        Words({"mtf", "-NaN", "a.png", "1", "2", "3", "4", "l.txt"}),
        Words({"mtff", "NaN", "a.png", "1", "2", "3", "4", "l.txt"}),
        Words({"mtff", "inf", "a.png", "y", "1", "2", "3", "4", "l.txt"}),
        Words({"mtff", "-Infinity", "a.png", "1", "2", "3", "4", "l.txt"}),
        Words({"mtf", "nan(123)", "a.png", "1", "2", "3", "4", "l.txt"}),
        Words({"mtf50", "a.png", "1.5", "2", "3", "4", "l.txt"}),           // corner not whole
        Words({"mtf50", "a.png", "1", "2", "3", "x", "l.txt"}),             // corner not a number
        Words({"mtf50", "a.png", "1", "2", "2147483648", "4", "l.txt"}),    // beyond 32 bits
        Words({"mtf50", "a.png", "0x10", "2", "3", "4", "l.txt"}),          // decimal only
        Words({"mtf", "50", "a.png", "rg", "1", "2", "3", "4", "l.txt"}),   // unknown channels
        Words({"mtf", "50", "a.png", "R", "1", "2", "3", "4", "l.txt"}),
        Words({"mtf", "50", "a.png", "", "1", "2", "3", "4", "l.txt"}),
        Words({"MTF50", "a.png", "1", "2", "3", "4", "l.txt"}),             // commands are case-sensitive
        Words({}),
    };
    for (const std::vector<wxString>& words : cases)
    {
        wxString line;
        // The words joined by spaces name the failing case.
        for (const wxString& word : words)
            line += word + " ";
        EXPECT_FALSE(ParseBatchCommandLine(words)) << line;
    }
}

TEST(BatchCommandLineTest, CornersSpanInclusiveRectangles)
{
    BatchRequest request;
    request.left = 10;
    request.top = 20;
    request.right = 10;
    request.bottom = 20;
    // Equal corners span one pixel.
    EXPECT_EQ(request.Rect(), wxRect(10, 20, 1, 1));
    // Inverted corners span nothing.
    request.right = 5;
    request.bottom = 19;
    // The rectangle keeps the left and top corner as its position.
    EXPECT_EQ(request.Rect(), wxRect(10, 20, 0, 0));
    // Corners a whole 32-bit range apart: the side is cut to what a rectangle holds.
    request.left = INT_MIN;
    request.right = INT_MAX;
    // INT_MAX - INT_MIN + 1 would be 2^32, more than the width holds.
    EXPECT_EQ(request.Rect().width, INT_MAX);
}

TEST(BatchCommandLineTest, KnowsTheSixCommandsByTheirExactNames)
{
    EXPECT_EQ(FindBatchCommand("mtf"), BatchCommand::MTF);
    EXPECT_EQ(FindBatchCommand("mtff"), BatchCommand::MTFF);
    EXPECT_EQ(FindBatchCommand("mtf50"), BatchCommand::MTF50);
    EXPECT_EQ(FindBatchCommand("mtfall"), BatchCommand::MTFAll);
    EXPECT_EQ(FindBatchCommand("lsfall"), BatchCommand::LSFAll);
    EXPECT_EQ(FindBatchCommand("esfall"), BatchCommand::ESFAll);
    // A prefix, a name in another case, a file name and the empty word are all unknown.
    for (const char* other : {"MTF", "Mtf50", "mtf5", "chart.png", ""})
        EXPECT_FALSE(FindBatchCommand(other)) << other;
}

} // namespace
