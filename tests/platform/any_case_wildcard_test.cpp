// The file dialogs' filters match a file's extension whatever its case, while the names the
// user sees stay as the program gives them.
#include "platform/any_case_wildcard.h"

#include <gtest/gtest.h>

namespace
{

TEST(AnyCasePattern, EachLetterMatchesInEitherCase)
{
    const struct
    {
        const char* given;
        const char* expected;
    } cases[] = {
        {"*.jpg", "*.[jJ][pP][gG]"},
        {"*.JPG", "*.[jJ][pP][gG]"},
        {"*.mp4", "*.[mM][pP]4"},
        {"DSC_*.Tif", "[dD][sS][cC]_*.[tT][iI][fF]"},
        {"*.*", "*.*"},
        {"*", "*"},
        {"", ""},
        // Only ASCII letters have a case the toolkit's matching could miss here.
        {"*.\xC3\xA4", "*.\xC3\xA4"},
        // A pattern that brackets or escapes already says what it means.
        {"*.[jJ]pg", "*.[jJ]pg"},
        {"*.\\*", "*.\\*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnyCasePattern(wxString::FromUTF8(c.given)).utf8_string(), c.expected) << c.given;
}

TEST(AnyCaseWildcard, RewritesThePatternsAndKeepsTheNamesAndTheFirstPatternAsGiven)
{
    const struct
    {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Text files (*.txt)|*.txt|All files (*.*)|*.*",
         "Text files (*.txt)|*.txt;*.[tT][xX][tT]|All files (*.*)|*.*"},
        {"JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe",
         "JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.[jJ][pP][gG];*.[jJ][pP][eE][gG];*.[jJ][pP][eE]"},
        {"Video files(*.avi;*.mp4)|*.avi;*.mp4", "Video files(*.avi;*.mp4)|*.avi;*.[aA][vV][iI];*.[mM][pP]4"},
        // A filter without a name is named by its patterns as given, not by the rewritten ones.
        {"|*.png", "*.png|*.png;*.[pP][nN][gG]"},
        {"*.txt", "*.txt|*.txt;*.[tT][xX][tT]"},
        // What the toolkit would refuse stays as it was.
        {"PNG files|*.png|Odd", "PNG files|*.png;*.[pP][nN][gG]|Odd"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnyCaseWildcard(c.given), c.expected) << c.given;
}

} // namespace
