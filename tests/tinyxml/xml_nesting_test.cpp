// How deep TinyXML would nest the elements of a text, told before it parses the text, and
// files nested too deeply for its recursive parser.
#include "support/scratch_folder.h"
#include "thrown_message.h"
#include "tinyxml/ticpp.h"
#include "tinyxml/xml_nesting.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{

using ticpp::NestsWithin;

// The text as TinyXML gets it from a file without CR or NUL bytes.
std::string Parsed(const std::string& text)
{
    return text + std::string(8, '\0');
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// levels elements, each in the one before.
std::string Nested(int levels, const std::string& open = "<a>", const std::string& close = "</a>")
{
    return Repeated(open, levels) + Repeated(close, levels);
}

// The depth of TinyXML's tree after it parsed the text: every element it entered is in the
// tree, also where it stopped with an error. Only for texts it can parse without harm.
int ParsedDepth(const std::string& text)
{
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> pending = {{&document, 0}};
    while (!pending.empty())
    {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
            pending.emplace_back(child, child->ToElement() ? depth + 1 : depth);
    }
    return deepest;
}

TEST(XmlNesting, CountsTheElementsOpenAroundEachOther)
{
    EXPECT_TRUE(NestsWithin(Parsed(Nested(5)), 5));
    EXPECT_FALSE(NestsWithin(Parsed(Nested(6)), 5));
    // Siblings do not add up, and neither do elements without content.
    EXPECT_TRUE(NestsWithin(Parsed("<a>" + Repeated("<b>x</b><c/>", 50) + "</a>"), 2));
    EXPECT_FALSE(NestsWithin(Parsed("<a>" + Repeated("<b>x</b><c/>", 50) + "</a>"), 1));
    EXPECT_TRUE(NestsWithin(Parsed("<a>" + Repeated("<b><c/></b>", 50) + "</a>"), 2));
    EXPECT_FALSE(NestsWithin(Parsed("<a>" + Repeated("<b><c></c></b>", 50) + "</a>"), 2));
    // Every end tag closes one element, with white space before its '>'.
    EXPECT_TRUE(NestsWithin(Parsed(Nested(3, "<a >", "</a  >")), 3));
    EXPECT_FALSE(NestsWithin(Parsed(Nested(4, "<a >", "</a\n>")), 3));
}

TEST(XmlNesting, OnlyMarkupThatTinyXmlReadsAsElementsCounts)
{
    const struct
    {
        const char* what;
        std::string text;
        int levels;  // as deep as the text goes
    } cases[] = {
        {"comments", "<a><!-- <b><b><b><b> --><c></c></a>", 2},
        {"character data", "<a><![CDATA[<b><b><b><b>]]></a>", 1},
        {"quoted values", "<a x=\"<b><b><b>\" y='<c><c>'></a>", 1},
        {"a declaration's values", "<?xml version=\"<b><b>\" encoding='>'?><a></a>", 1},
        {"a document type", "<!DOCTYPE a><a><b></b></a>", 2},
        {"unknown markup", "<a>< b>< c>< d></a>", 1},
        {"processing instructions, up to their first '>'", "<a><?pi <b><b> ?>x</b></a>", 2},
        {"entities", "<a>&lt;b&gt;&#60;b&#x3e;&amp;<b></b></a>", 2},
        {"text around elements", "<a>one<b>two<c>three</c>four</b>five</a>", 3},
        {"the UTF-8 signature", "\xEF\xBB\xBF<a><b></b></a>", 2},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(NestsWithin(Parsed(c.text), c.levels)) << c.what;
        EXPECT_FALSE(NestsWithin(Parsed(c.text), c.levels - 1)) << c.what;
        EXPECT_EQ(ParsedDepth(Parsed(c.text)), c.levels) << c.what;
    }
}

// In UTF-8, TinyXML takes a lead byte and the bytes after it as one character, whatever
// they are: a quote after the lead byte 0xE2 does not end the value. Each element below
// then holds the next one, though a walk that ends the value at the quote finds them all
// closed at once. In another encoding the quote ends the value and the elements are flat.
TEST(XmlNesting, ReadsCharactersInTheDeclaredEncoding)
{
    const std::string elements = "<r>" + Repeated("<a x=\"\xE2\"></a>\">", 40);
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" + elements;
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>" + elements;
    EXPECT_EQ(ParsedDepth(Parsed(utf8)), 41);
    EXPECT_FALSE(NestsWithin(Parsed(utf8), 39));
    EXPECT_EQ(ParsedDepth(Parsed(latin1)), 2);
    EXPECT_TRUE(NestsWithin(Parsed(latin1), 2));
    // The signature alone also means UTF-8; "utf8" in any letter case too.
    EXPECT_FALSE(NestsWithin(Parsed("\xEF\xBB\xBF" + elements), 39));
    EXPECT_FALSE(NestsWithin(Parsed("<?xml encoding='utf8'?>" + elements), 39));
}

// Random texts of markup pieces, deep and shallow, well formed or not: whenever the walk
// finds them within a depth, TinyXML's own tree is no deeper (one more for an element
// without content at the bottom, which the walk leaves out).
TEST(XmlNesting, NeverFindsATextShallowerThanTinyXmlReadsIt)
{
    const std::vector<std::string> pieces = {
        "<a>", "</a>", "<b x='1'>", "</b>", "<c/>", "<a x=\"", "\"", "'", ">", "<", "/>", "</", "<!--", "-->",
        "<![CDATA[", "]]>", "<!D>", "<?p?>", "\xE2", "\xF0", "\xC3\xA9", "&#x41;", "&#6", ";", "&", " ", "\n", "t",
        "<?xml encoding='UTF-8'?>", "<?xml encoding='latin1'?>", "\xEF\xBB\xBF", "=",
    };
    std::mt19937 random(20240611);  // fixed seed: the same texts on every run
    std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 120);
    for (int round = 0; round < 20000; ++round)
    {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        const std::string parsed = Parsed(text);
        const int depth = ParsedDepth(parsed);
        for (unsigned levels : {0u, 1u, 2u, 4u})
        {
            if (NestsWithin(parsed, levels))
            {
                ASSERT_LE(depth, static_cast<int>(levels) + 1) << levels << " levels: " << text;
            }
        }
    }
}

TEST(XmlNesting, FilesNestedTooDeeplyAreRefusedBeforeTheyAreParsed)
{
    testsupport::ScratchFolder folder;
    const std::string path = folder.Path("deep.vltx");
    ticpp::Document document;
    const unsigned limit = ticpp::Document::kMaxElementNesting;

    // As deep as allowed: read.
    testsupport::WriteBytes(path, "<images>" + Nested(limit - 1) + "</images>");
    document.LoadFile(wxString::FromUTF8(path));
    EXPECT_TRUE(document.FirstChildElement("images", false).has_value());

    // 200 000 levels, which overflow TinyXML's stack, and one level more than allowed.
    for (int levels : {200000, static_cast<int>(limit) + 1})
    {
        testsupport::WriteBytes(path, Nested(levels));
        EXPECT_EQ(ticpp_test::ThrownMessage([&] { document.LoadFile(wxString::FromUTF8(path)); }).rfind(
                      "Couldn't load file: elements nested more than 256 levels deep", 0),
                  0u)
            << levels;
        EXPECT_FALSE(document.FirstChildElement("a", false).has_value()) << "nothing of the file is kept";
    }
}

}  // namespace
