// Texts as the table exports write them: escaped, never breaking the file.
#include "table/export_markup_text.h"

#include <gtest/gtest.h>

namespace
{

wxString FromUtf8(const char* text)
{
    return wxString::FromUTF8(text);
}

TEST(ExportMarkupText, EscapesMarkupAndKeepsLineEndsAndTabsAsReferences)
{
    const struct
    {
        wxString text;
        const char* utf8;  // XmlText
        const char* ascii; // AsciiXmlText
    } cases[] = {
        {"a&b<c>\"d'", "a&amp;b&lt;c&gt;&quot;d'", "a&amp;b&lt;c&gt;&quot;d'"},
        {"%s%d%%n", "%s%d%%n", "%s%d%%n"},
        {"1\t2\n3\r", "1&#9;2&#10;3&#13;", "1&#9;2&#10;3&#13;"},
        // U+00E9, U+20AC and U+1F600: two, three and four UTF-8 bytes
        {FromUtf8("\u00e9\u20ac\U0001F600"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "&#233;&#8364;&#128512;"},
        // DEL and the C1 controls are characters XML 1.0 allows
        {wxString(wxUniChar(0x7F)) + wxUniChar(0x85), "\x7F\xC2\x85", "\x7F&#133;"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(XmlText(c.text), c.utf8) << c.text;
        EXPECT_EQ(AsciiXmlText(c.text), c.ascii) << c.text;
    }
}

TEST(ExportMarkupText, CharactersXmlCannotHoldBecomeTheReplacementCharacter)
{
    // NUL, other C0 controls, U+FFFE, U+FFFF and a lone surrogate (which UTF-32 strings hold)
    for (const wxUniChar c : {0x00u, 0x01u, 0x08u, 0x0Bu, 0x1Fu, 0xFFFEu, 0xFFFFu, 0xD800u})
    {
        const wxString text = wxString("x") + c + "y";
        EXPECT_EQ(XmlText(text), "x\xEF\xBF\xBDy") << c.GetValue();
        EXPECT_EQ(AsciiXmlText(text), "x&#65533;y") << c.GetValue();
    }
}

TEST(ExportMarkupText, NarrowTextIsUtf8WhenValidElseLatin1)
{
    EXPECT_EQ(TextOfNarrow("Caf\xC3\xA9"), FromUtf8("Caf\u00e9"));
    EXPECT_EQ(TextOfNarrow("\xE9t\xE9"), FromUtf8("\u00e9t\u00e9")); // not UTF-8
    EXPECT_EQ(TextOfNarrow(""), "");
}

} // namespace
