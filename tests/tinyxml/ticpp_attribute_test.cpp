/*
 * Tests how ticpp::Element stores attribute values as text and turns them back into ints.
 * SetAttribute formats ints and strings into text, and GetAttributeOrDefault parses the text back
 * into an int or throws a located message that names the text. A parameterized suite runs the int
 * conversion over a table of texts. The single tests cover missing attributes, replacing a value
 * in place, the process locale, and a value whose stream output fails. Each test builds its own
 * element, so no state is shared between them.
 */
#include "thrown_message.h"
#include "tinyxml/ticpp.h"

#include <gtest/gtest.h>

#include <locale>
#include <ostream>
#include <string>

namespace
{

using ticpp_test::IsLocated;
using ticpp_test::ThrownMessage;

// One row of the table: the attribute text, whether the read should succeed, and the int it must
// produce when it does. The int is unused when converts is false.
struct IntCase
{
    const char* text;
    bool converts;
    int expected;
};

// Lets gtest show a failing parameter as its quoted text instead of the struct's raw bytes.
void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TicppIntAttribute : public ::testing::TestWithParam<IntCase>
{
};

// Only the stream's failure state decides: a leading integer is taken and the
// rest ignored; nothing numeric at the start, or a number beyond int, fails.
INSTANTIATE_TEST_SUITE_P(Texts, TicppIntAttribute,
                         ::testing::Values(IntCase{"12", true, 12}, IntCase{"-7", true, -7},
                                           IntCase{"+3", true, 3}, IntCase{"  5", true, 5},
                                           IntCase{"12abc", true, 12}, IntCase{"4.9", true, 4},
                                           IntCase{"0x10", true, 0},
                                           IntCase{"2147483647", true, 2147483647},
                                           IntCase{"-2147483648", true, -2147483647 - 1},
                                           IntCase{"", false, 0}, IntCase{"abc", false, 0},
                                           IntCase{"-", false, 0}, IntCase{"2147483648", false, 0},
                                           IntCase{"99999999999", false, 0}));

// value starts at 99 so both branches can tell whether the read wrote it: a conversion must
// overwrite it, and a failure must leave it at 99. For example, "12abc" gives 12 and "2147483648"
// throws.
TEST_P(TicppIntAttribute, ReadsLeadingIntegerOrThrowsNamingTheText)
{
    const IntCase& c = GetParam();
    ticpp::Element roi("roi");
    // Set as a std::string so the text is stored exactly as given, not formatted from a number.
    roi.SetAttribute("l", std::string(c.text));
    int value = 99;
    if (c.converts)
    {
        roi.GetAttributeOrDefault("l", &value, 0);
        EXPECT_EQ(value, c.expected);
    }
    else
    {
        // The lambda captures value by reference, so the check after the throw sees whatever the
        // failed read did to it.
        std::string message = ThrownMessage([&] { roi.GetAttributeOrDefault("l", &value, 0); });
        EXPECT_TRUE(IsLocated(message, "Could not convert \"" + std::string(c.text) + "\" to target type",
                              "ticpp.h"))
            << message;
        EXPECT_EQ(value, 99) << "a failed read leaves the value alone";
    }
}

// The default is written only when the attribute is absent. Reading the same missing name first
// with 0 and then with -4 shows that each call takes its own default. A missing attribute read as
// text gives an empty string rather than an exception.
TEST(TicppAttribute, MissingAttributeGivesTheDefaultAndEmptyText)
{
    ticpp::Element roi("roi");
    int value = 99;
    roi.GetAttributeOrDefault("l", &value, 0);
    EXPECT_EQ(value, 0);
    roi.GetAttributeOrDefault("l", &value, -4);
    EXPECT_EQ(value, -4);
    EXPECT_EQ(roi.GetAttribute("path"), "");
}

// Setting "l" again, now as a string and after "t" exists, must overwrite the existing attribute
// rather than add a second one.
TEST(TicppAttribute, SettingAgainReplacesTheValueInPlace)
{
    ticpp::Element roi("roi");
    roi.SetAttribute("l", 1);
    roi.SetAttribute("t", -2);
    roi.SetAttribute("l", std::string("text with spaces"));
    EXPECT_EQ(roi.GetAttribute("l"), "text with spaces");
    EXPECT_EQ(roi.GetAttribute("t"), "-2");
    // Checked on the TinyXML element itself: "l" must still be first, ahead of "t", so the
    // replacement kept its position.
    EXPECT_EQ(roi.GetTiXmlPointer()->FirstAttribute()->Name(), std::string("l"));
}

// A process locale that groups thousands must not reach the file.
struct Grouping : std::numpunct<char>
{
    // A stream using this facet would write 1234567 as "1.234.567" and accept the '.' in "1.234"
    // as a group separator.
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(TicppAttribute, IntegersAreWrittenAndReadInTheClassicLocale)
{
    // The grouping locale becomes the global one, and the old locale is kept so it can be restored
    // before any assertion runs. That way the change does not leak into later tests.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    ticpp::Element roi("roi");
    roi.SetAttribute("w", 1234567);
    roi.SetAttribute("h", std::string("1.234"));
    int h = 0;
    roi.GetAttributeOrDefault("h", &h, 0);
    std::locale::global(previous);
    EXPECT_EQ(roi.GetAttribute("w"), "1234567");
    // In the classic locale "1.234" reads as 1, with the '.' and everything after it ignored.
    EXPECT_EQ(h, 1);
}

// A value whose output fails, as no int or string ever does.
struct Unprintable
{
};

// Sets failbit without writing anything, so the conversion inside SetAttribute sees a failed
// stream.
std::ostream& operator<<(std::ostream& os, const Unprintable&)
{
    os.setstate(std::ios::failbit);
    return os;
}

TEST(TicppAttribute, ValueThatCannotBecomeTextThrows)
{
    ticpp::Element roi("roi");
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { roi.SetAttribute("l", Unprintable()); }),
                          "Could not convert value to text", "ticpp.h"));
    // The failed conversion must not leave a half-made or empty attribute behind.
    EXPECT_EQ(roi.GetTiXmlPointer()->FirstAttribute(), nullptr);
}

}  // namespace
