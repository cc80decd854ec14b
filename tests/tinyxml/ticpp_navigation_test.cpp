/*
 * Tests finding and adding elements in ticpp documents. FirstChildElement and NextSiblingElement
 * search by value, and passing false gives an empty optional instead of an exception.
 * ElementIterator walks only the matching children. InsertEndChild returns a wrapper of the
 * matching class, and NodeFactory and the wrapper constructors refuse null or unsupported nodes.
 * Load writes the XML to a fixed file in the scratch folder and loads it, so a loaded document's
 * messages can name that path.
 */
#include "support/scratch_folder.h"
#include "thrown_message.h"
#include "tinyxml/ticpp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using ticpp_test::IsLocated;
using ticpp_test::ThrownMessage;

// Every call writes the same doc.xml, so a second load from the same folder overwrites the first
// file.
ticpp::Document Load(const ScratchFolder& folder, const std::string& xml)
{
    std::string path = folder.Path("doc.xml");
    WriteBytes(path, xml);
    ticpp::Document document;
    document.LoadFile(wxString::FromUTF8(path));
    return document;
}

// Returns the given attribute of each child of parent whose value matches, in order; a missing
// attribute gives an empty string.
std::vector<std::string> Walk(const ticpp::Node& parent, const std::string& value,
                              const std::string& attribute)
{
    std::vector<std::string> seen;
    for (ticpp::ElementIterator it(parent, value); it != ticpp::ElementIterator(); ++it)
        seen.push_back(it->GetAttribute(attribute));
    return seen;
}

TEST(TicppNavigation, FindsTheFirstTopLevelElementOfTheValue)
{
    ScratchFolder folder;
    // A declaration, a comment and another element come before the images, so the search must skip
    // nodes that are not elements and elements with a different value.
    ticpp::Document document = Load(folder, "<?xml version=\"1.0\"?><!-- c --><other n=\"0\" />"
                                            "<images n=\"1\" /><images n=\"2\" />");
    EXPECT_EQ(document.FirstChildElement("images")->GetAttribute("n"), "1");
    EXPECT_EQ(document.FirstChildElement("images")->NextSiblingElement("images")->GetAttribute("n"),
              "2");
    // After the second images, the false argument turns the missing sibling into an empty optional
    // instead of an exception.
    EXPECT_FALSE(document.FirstChildElement("images")
                     ->NextSiblingElement("images")
                     ->NextSiblingElement("images", false)
                     .has_value());
    EXPECT_FALSE(document.FirstChildElement("roi", false).has_value());
}

TEST(TicppNavigation, MissingChildOrSiblingThrowsNamingBothValues)
{
    ScratchFolder folder;
    ticpp::Document loaded = Load(folder, "<workspace><image /></workspace>");
    // A loaded document's value is its file's path.
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { loaded.FirstChildElement("images"); }),
                          "Element (" + folder.Path("doc.xml") +
                              ") does NOT contain a child with the value of 'images'",
                          "ticpp.cpp"));

    // Both lookups here succeed, so the failures that follow come from image itself.
    ticpp::Element image = *loaded.FirstChildElement("workspace")->FirstChildElement("image");
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { image.FirstChildElement("roi"); }),
                          "Element (image) does NOT contain a child with the value of 'roi'",
                          "ticpp.cpp"));
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { image.NextSiblingElement("image"); }),
                          "Element (image) does NOT have a sibling with the value of 'image'",
                          "ticpp.cpp"));

    // A document that was never loaded has an empty value, which the message shows as ().
    ticpp::Document unnamed;
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { unnamed.FirstChildElement("images"); }),
                          "Element () does NOT contain a child with the value of 'images'",
                          "ticpp.cpp"));
}

TEST(TicppNavigation, IteratorVisitsOnlyElementsOfItsValueInOrder)
{
    ScratchFolder folder;
    // The list mixes text, a comment, a video element and an image nested inside an image. The
    // walk must keep only the direct image children: "a", then the image without a path as "",
    // then "c".
    ticpp::Document document =
        Load(folder, "<images>text<image path=\"a\"><roi l=\"1\"/>"
                     "<image path=\"nested\"/></image><!-- x --><video path=\"v\"/>"
                     "<image/><image path=\"c\"></image></images>");
    ticpp::Element list = *document.FirstChildElement("images");
    EXPECT_EQ(Walk(list, "image", "path"), (std::vector<std::string>{"a", "", "c"}));
    // The roi walk starts at the first image; the image nested inside it is not a roi and is
    // skipped.
    EXPECT_EQ(Walk(*list.FirstChildElement("image"), "roi", "l"), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(Walk(list, "roi", "l").empty());
    // For an element without children, the new iterator already equals the end marker.
    EXPECT_TRUE(ticpp::ElementIterator(ticpp::Element("empty"), "image") == ticpp::ElementIterator());
}

// Each insertion returns a unique_ptr to a wrapper whose dynamic type matches the inserted node's
// type. The final check shows the element wrapper points at the node now last in the document, not
// at the temporary that was passed in.
TEST(TicppInsert, ResultWrapsTheCopyWithTheClassOfItsType)
{
    ticpp::Document document;
    std::unique_ptr<ticpp::Node> declaration =
        document.InsertEndChild(ticpp::Declaration("1.0", "UTF-8", "yes"));
    std::unique_ptr<ticpp::Node> comment = document.InsertEndChild(ticpp::Comment("note"));
    std::unique_ptr<ticpp::Node> element = document.InsertEndChild(ticpp::Element("images"));
    // InsertEndChild returns a Node pointer, so it is cast to Element in order to insert under it;
    // the dynamic_cast check below confirms that type.
    std::unique_ptr<ticpp::Node> text = static_cast<ticpp::Element&>(*element).InsertEndChild(
        ticpp::Text("words"));

    EXPECT_NE(dynamic_cast<ticpp::Declaration*>(declaration.get()), nullptr);
    EXPECT_NE(dynamic_cast<ticpp::Comment*>(comment.get()), nullptr);
    EXPECT_NE(dynamic_cast<ticpp::Element*>(element.get()), nullptr);
    EXPECT_NE(dynamic_cast<ticpp::Text*>(text.get()), nullptr);
    EXPECT_EQ(text->Value(), "words");
    EXPECT_EQ(document.GetTiXmlNode()->LastChild(), element->GetTiXmlNode());
}

// Both an element and a document refuse a document as a child, and the refused insertion leaves
// list with no children.
TEST(TicppInsert, DocumentCannotBeInserted)
{
    ticpp::Document document;
    ticpp::Element list("images");
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { list.InsertEndChild(document); }),
                          "Node is a Document and can't be inserted", "ticpp.cpp"));
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { document.InsertEndChild(ticpp::Document()); }),
                          "Node is a Document and can't be inserted", "ticpp.cpp"));
    EXPECT_EQ(list.GetTiXmlNode()->FirstChild(), nullptr);
}

TEST(TicppFactory, RefusesNullNodesAndTypesWithoutWrapper)
{
    // Adopt gives a record owning a TiXmlUnknown, and Tree() gives the anchor passed to every
    // factory call below. The unknown node is what triggers "Type is unsupported".
    std::shared_ptr<ticpp::ObjectRecord> unknown =
        ticpp::TreeAnchor::Adopt(std::make_unique<TiXmlUnknown>());
    const std::shared_ptr<ticpp::TreeAnchor>& tree = unknown->Tree();

    EXPECT_TRUE(IsLocated(ThrownMessage([&] { ticpp::NodeFactory(nullptr, tree); }),
                          "tiXmlNode is NULL", "ticpp.cpp"));
    EXPECT_TRUE(IsLocated(ThrownMessage([&] {
                              ticpp::NodeFactory(static_cast<TiXmlNode*>(unknown->Get()), tree);
                          }),
                          "Type is unsupported", "ticpp.cpp"));
    // Given a null node, the Element and Document constructors throw from ticpp.h rather than from
    // the factory in ticpp.cpp.
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { ticpp::Element(nullptr, tree); }),
                          "Can not create a TiXmlElement", "ticpp.h"));
    EXPECT_TRUE(IsLocated(ThrownMessage([&] { ticpp::Document(nullptr, tree); }),
                          "Can not create a TiXmlDocument", "ticpp.h"));
}

}  // namespace
