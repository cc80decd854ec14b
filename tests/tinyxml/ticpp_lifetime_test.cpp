/*
 * Tests who owns the TinyXML nodes behind ticpp wrappers. Copies of a wrapper share one node, and
 * an element or iterator keeps its tree alive after the document wrapper is gone. Inserted nodes
 * are copies that belong to their new tree. Loading a file detaches the wrappers of the replaced
 * nodes, so using them afterwards throws instead of reading freed memory. Paths and ListOf build
 * and read the small image lists these checks use.
 */
#include "support/scratch_folder.h"
#include "thrown_message.h"
#include "tinyxml/ticpp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// These run under the address sanitizer with leak detection: a wrapper that
// reads a freed node, or a tree that nobody frees, fails them.
namespace
{

using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using ticpp_test::IsLocated;
using ticpp_test::ThrownMessage;

// Collects each image child's path attribute in order; an image without one gives an empty string.
std::vector<std::string> Paths(const ticpp::Element& list)
{
    std::vector<std::string> paths;
    for (ticpp::ElementIterator image(list, "image"); image != ticpp::ElementIterator(); ++image)
        paths.push_back(image->GetAttribute("path"));
    return paths;
}

// Builds a detached images element holding one image per path, in the order given.
ticpp::Element ListOf(const std::vector<std::string>& paths)
{
    ticpp::Element list("images");
    for (const std::string& path : paths)
    {
        ticpp::Element image("image");
        image.SetAttribute("path", path);
        list.InsertEndChild(image);
    }
    return list;
}

// The document and its copy both end with the inner block, so the reads and the insertion
// afterwards work only if list alone keeps the tree alive. The copy also checks that two document
// wrappers sharing one tree do not free it twice.
TEST(TicppLifetime, ElementOutlivesEveryWrapperOfItsDocument)
{
    std::optional<ticpp::Element> list;
    {
        ticpp::Document document;
        document.InsertEndChild(ListOf({"a", "b"}));
        ticpp::Document copy = document;
        list = document.FirstChildElement("images");
    }
    EXPECT_EQ(Paths(*list), (std::vector<std::string>{"a", "b"}));
    list->InsertEndChild(ticpp::Element("image"));
    EXPECT_EQ(Paths(*list).size(), 3u);
}

TEST(TicppLifetime, IteratorKeepsItsTreeAfterTheParentWrapperGoes)
{
    std::optional<ticpp::ElementIterator> image;
    {
        ticpp::Document document;
        document.InsertEndChild(ListOf({"a", "b", "c"}));
        // The Element obtained by dereferencing and the document both end with the block. The
        // iterator must therefore hold its own reference to the tree to step through all three
        // images.
        image.emplace(*document.FirstChildElement("images"), "image");
    }
    std::vector<std::string> seen;
    for (; *image != ticpp::ElementIterator(); ++*image)
        seen.push_back((*image)->GetAttribute("path"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TicppLifetime, InsertedCopyBelongsToTheNewTreeAndOriginalStaysItsOwn)
{
    ticpp::Element original("roi");
    original.SetAttribute("l", 1);
    std::unique_ptr<ticpp::Node> copy;
    {
        ticpp::Element image("image");
        // The result wraps the new child inside image, not original. Once image's wrapper ends,
        // this is the only handle left on that tree.
        copy = image.InsertEndChild(original);
    }
    // The copy's tree lives on through the copy's wrapper alone.
    auto* roi = dynamic_cast<ticpp::Element*>(copy.get());
    ASSERT_NE(roi, nullptr);
    // A change on either side after the insertion must not show on the other, which shows the
    // insertion copied the node instead of sharing it.
    original.SetAttribute("l", 2);
    EXPECT_EQ(roi->GetAttribute("l"), "1");
    // The copy's parent is still the image element, so that node outlived the image wrapper.
    EXPECT_EQ(roi->GetTiXmlNode()->Parent()->ValueStr(), "image");
    roi->SetAttribute("l", 3);
    EXPECT_EQ(original.GetAttribute("l"), "2");
}

// Copying a wrapper copies the handle, not the node: a write through b is read back through a.
// IsSameObject compares nodes, so a fresh element with the same value counts as different.
TEST(TicppLifetime, CopiedWrappersShareOneNode)
{
    ticpp::Element a("roi");
    ticpp::Element b = a;
    b.SetAttribute("w", 7);
    EXPECT_EQ(a.GetAttribute("w"), "7");
    EXPECT_TRUE(a.IsSameObject(b));
    EXPECT_FALSE(a.IsSameObject(ticpp::Element("roi")));
}

// The element names of a subtree, each followed by its children in brackets.
std::string Shape(const TiXmlNode* node)
{
    std::string shape = node->ValueStr() + "(";
    // Only element children count; text and comments are skipped.
    for (const TiXmlElement* child = node->FirstChildElement(); child;
         child = child->NextSiblingElement())
        shape += Shape(child);
    return shape + ")";
}

// Each insertion copies image as it was before that call. After the first one, image holds roi and
// image(roi). The second appends a copy of both, giving the nested string expected below.
TEST(TicppLifetime, NodeInsertedIntoItselfIsACopyOfWhatItHeldBefore)
{
    ticpp::Element image("image");
    image.InsertEndChild(ticpp::Element("roi"));
    image.InsertEndChild(image);
    image.InsertEndChild(image);
    EXPECT_EQ(Shape(image.GetTiXmlNode()), "image(roi()image(roi())image(roi()image(roi())))");
}

// Loading replaces the whole tree: wrappers of the old nodes must find them gone
// rather than read freed memory, whether the new file parses or not.
TEST(TicppLifetime, LoadingRemovesTheOldNodesFromUnderTheirWrappers)
{
    ScratchFolder folder;
    std::string good = folder.Path("good.vltx");
    std::string bad = folder.Path("bad.vltx");
    WriteBytes(good, "<images><image path=\"new\" /></images>");
    WriteBytes(bad, "<images><image path=\"new\"");

    // Runs once with a file that parses and once with one cut off inside an element, so the
    // detaching is checked whether LoadFile succeeds or throws.
    for (const std::string& path : {good, bad})
    {
        ticpp::Document document;
        document.InsertEndChild(ListOf({"old"}));
        ticpp::Element list = *document.FirstChildElement("images");
        ticpp::ElementIterator image(list, "image");
        // A failed load throws. The exception is swallowed because only the state afterwards
        // matters here.
        try
        {
            document.LoadFile(wxString::FromUTF8(path));
        }
        catch (const ticpp::Exception&)
        {
        }

        // Every old wrapper must throw this located message: the list, the iterator both when read
        // and when stepped, and the list when handed back to the document.
        const std::string gone = "Internal TiXml Pointer is NULL";
        EXPECT_TRUE(IsLocated(ThrownMessage([&] { list.Value(); }), gone, "ticpp.cpp"));
        EXPECT_TRUE(IsLocated(ThrownMessage([&] { image->GetAttribute("path"); }), gone, "ticpp.cpp"));
        EXPECT_TRUE(IsLocated(ThrownMessage([&] { ++image; }), gone, "ticpp.cpp"));
        EXPECT_TRUE(IsLocated(ThrownMessage([&] { document.InsertEndChild(list); }), gone, "ticpp.cpp"));
        // The document itself stays usable.
        document.InsertEndChild(ListOf({"later"}));
        EXPECT_EQ(Paths(*document.FirstChildElement("images")).size(), 1u);
    }
}

// Loading second must detach only second's own old nodes. kept belongs to first and must still
// read "p".
TEST(TicppLifetime, WrapperOfLoadedNodeSurvivesTheNextLoadOfAnotherDocument)
{
    ScratchFolder folder;
    std::string path = folder.Path("w.vltx");
    WriteBytes(path, "<images><image path=\"p\" /></images>");
    ticpp::Document first;
    first.LoadFile(wxString::FromUTF8(path));
    ticpp::Element kept = *first.FirstChildElement("images");
    ticpp::Document second;
    second.LoadFile(wxString::FromUTF8(path));
    EXPECT_EQ(Paths(kept), (std::vector<std::string>{"p"}));
}

}  // namespace
