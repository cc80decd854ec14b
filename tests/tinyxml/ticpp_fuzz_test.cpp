#include "support/scratch_folder.h"
#include "tinyxml/ticpp.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

// Damaged workspace files must end in the layer's exception or in a document that
// can be walked, never in a crash, a hang or another exception.
namespace
{

using testsupport::ScratchFolder;
using testsupport::WriteBytes;

const std::string kWorkspace =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
    "<images>\r\n"
    "    <image path=\"/fotos/\xC3\xA9t\xC3\xA9 &amp; &lt;1&gt;.jpg\">\r\n"
    "        <roi l=\"10\" t=\"-20\" w=\"30\" h=\"40\" />\r\n"
    "        <!-- note -->\r\n"
    "        <roi l=\"1\" t=\"2\" w=\"3\" h=\"4\"></roi>\r\n"
    "    </image>\r\n"
    "    <image path=\"b&#x41;&#66;\" />\r\n"
    "</images>\r\n";

// What the workspace reader does with a file; returns whether the whole walk
// succeeded. Only ticpp::Exception may come out of the layer.
bool ReadLikeWorkspace(ticpp::Document& document, const std::string& path)
{
    try
    {
        document.LoadFile(wxString::FromUTF8(path));
        ticpp::Element list = *document.FirstChildElement("images");
        for (ticpp::ElementIterator image(list, "image"); image != ticpp::ElementIterator(); ++image)
        {
            image->GetAttribute("path");
            for (ticpp::ElementIterator roi(*image, "roi"); roi != ticpp::ElementIterator(); ++roi)
            {
                int value = 0;
                for (const char* name : {"l", "t", "w", "h"})
                    roi->GetAttributeOrDefault(name, &value, 0);
            }
        }
        return true;
    }
    catch (const ticpp::Exception&)
    {
        return false;
    }
}

TEST(TicppFuzz, EveryTruncationLoadsOrThrows)
{
    ScratchFolder folder;
    std::string path = folder.Path("cut.vltx");
    ticpp::Document document;
    int read = 0;
    for (size_t length = 0; length <= kWorkspace.size(); ++length)
    {
        WriteBytes(path, kWorkspace.substr(0, length));
        read += ReadLikeWorkspace(document, path);
    }
    // The whole file and the two cuts within its final CR LF read; every cut
    // before "</images>" is complete leaves the document malformed.
    EXPECT_EQ(read, 3);
}

TEST(TicppFuzz, RandomByteChangesLoadOrThrow)
{
    ScratchFolder folder;
    std::string path = folder.Path("flip.vltx");
    std::mt19937 random(20240611);  // fixed seed: the same cases on every run
    std::uniform_int_distribution<size_t> position(0, kWorkspace.size() - 1);
    std::uniform_int_distribution<int> count(1, 4);
    const std::string markup = std::string("<>&\"'/=!?-;#x \r\n") + '\0';
    std::uniform_int_distribution<size_t> pick(0, markup.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::bernoulli_distribution structural(0.5);
    // Some damaged files also sit inside elements nested around the refusal's limit.
    std::uniform_int_distribution<int> nesting(ticpp::Document::kMaxElementNesting - 8,
                                               ticpp::Document::kMaxElementNesting + 8);

    ticpp::Document document;
    for (int round = 0; round < 3000; ++round)
    {
        std::string damaged = kWorkspace;
        for (int n = count(random); n > 0; --n)
            damaged[position(random)] =
                structural(random) ? markup[pick(random)] : static_cast<char>(byte(random));
        if (round % 3 == 0)
            damaged.resize(position(random));
        if (round % 7 == 0)
        {
            const int levels = nesting(random);
            std::string opens, closes;
            for (int level = 0; level < levels; ++level)
            {
                opens += "<n>";
                closes += "</n>";
            }
            damaged = opens + damaged + closes;
        }
        WriteBytes(path, damaged);
        ReadLikeWorkspace(document, path);
    }
}

}  // namespace
