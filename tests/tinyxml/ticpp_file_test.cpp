/*
 * Tests saving and loading ticpp::Document files in a scratch folder. BuildWorkspace assembles a
 * tree of images and rois, SaveFile writes it out, and LoadFile followed by ReadWorkspace turns
 * the file back into plain structs that ExpectSameImages compares. Byte-exact checks pin TinyXML's
 * printed layout, the CR LF line ends and the UTF-8 signature. The failure tests expect exact
 * messages for files that cannot be opened, written or parsed. Each test makes its own
 * ScratchFolder.
 */
#include "support/scratch_folder.h"
#include "thrown_message.h"
#include "tinyxml/ticpp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace
{

using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;
using ticpp_test::IsLocated;
using ticpp_test::ThrownMessage;

// Turns a UTF-8 byte path into the wxString that LoadFile and SaveFile take, so non-ASCII names
// arrive intact.
wxString WxPath(const std::string& utf8) { return wxString::FromUTF8(utf8); }

// The four int attributes of one roi element, written and read under the same names in this order.
struct Roi
{
    int l, t, w, h;
};

// One image element: its path attribute and its roi children, in document order.
struct Image
{
    std::string path;
    std::vector<Roi> rois;
};

// Built the way a workspace is: every element complete before it is inserted,
// each insertion a copy.
ticpp::Document BuildWorkspace(const std::vector<Image>& images)
{
    ticpp::Document document;
    // The declaration goes in first, so the saved file opens with the <?xml ... ?> line.
    document.InsertEndChild(ticpp::Declaration("1.0", "UTF-8", "yes"));
    ticpp::Element list("images");
    for (const Image& source : images)
    {
        ticpp::Element image("image");
        image.SetAttribute("path", source.path);
        for (const Roi& r : source.rois)
        {
            ticpp::Element roi("roi");
            roi.SetAttribute("l", r.l);
            roi.SetAttribute("t", r.t);
            roi.SetAttribute("w", r.w);
            roi.SetAttribute("h", r.h);
            image.InsertEndChild(roi);
        }
        // The image joins the list only after all its rois, because the list keeps a copy taken at
        // this point.
        list.InsertEndChild(image);
    }
    document.InsertEndChild(list);
    return document;
}

// Read back the way the workspace reader does.
std::vector<Image> ReadWorkspace(const ticpp::Document& document)
{
    std::vector<Image> images;
    // Without the false argument, FirstChildElement throws when there is no images element, so a
    // file missing the list fails here instead of reading as empty.
    ticpp::Element list = *document.FirstChildElement("images");
    // A default-constructed ElementIterator marks the end. The walk visits only the children whose
    // value is "image".
    for (ticpp::ElementIterator image(list, "image"); image != ticpp::ElementIterator(); ++image)
    {
        Image read{image->GetAttribute("path"), {}};
        for (ticpp::ElementIterator roi(*image, "roi"); roi != ticpp::ElementIterator(); ++roi)
        {
            Roi r{};
            // A missing attribute reads as 0. Text that does not start with a number throws out of
            // ReadWorkspace.
            roi->GetAttributeOrDefault("l", &r.l, 0);
            roi->GetAttributeOrDefault("t", &r.t, 0);
            roi->GetAttributeOrDefault("w", &r.w, 0);
            roi->GetAttributeOrDefault("h", &r.h, 0);
            read.rois.push_back(r);
        }
        images.push_back(read);
    }
    return images;
}

// Asserting the sizes first stops the loops before they index past the shorter vector. Each field
// is then compared on its own, so a failure names the exact image and value.
void ExpectSameImages(const std::vector<Image>& actual, const std::vector<Image>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(actual[i].path, expected[i].path);
        ASSERT_EQ(actual[i].rois.size(), expected[i].rois.size());
        for (size_t k = 0; k < expected[i].rois.size(); ++k)
        {
            const Roi& a = actual[i].rois[k];
            const Roi& e = expected[i].rois[k];
            EXPECT_EQ(a.l, e.l);
            EXPECT_EQ(a.t, e.t);
            EXPECT_EQ(a.w, e.w);
            EXPECT_EQ(a.h, e.h);
        }
    }
}

TEST(TicppFile, WritesTinyXmlLayoutWithCrLfAndNoSignature)
{
    ScratchFolder folder;
    std::string path = folder.Path("two.vltx");
    // Two images: one with two rois, one of them holding a negative value, and one with no rois.
    // This makes both the open/close form and the self-closing form appear in the output.
    BuildWorkspace({{"/photos/a.jpg", {{10, -20, 30, 40}, {1, 2, 3, 4}}}, {"/photos/b.jpg", {}}})
        .SaveFile(WxPath(path));

    // TinyXML's printer: four spaces per level, " />" for an empty element, one
    // line per node; text mode's CR before every LF.
    EXPECT_EQ(ReadBytes(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n"
              "<images>\r\n"
              "    <image path=\"/photos/a.jpg\">\r\n"
              "        <roi l=\"10\" t=\"-20\" w=\"30\" h=\"40\" />\r\n"
              "        <roi l=\"1\" t=\"2\" w=\"3\" h=\"4\" />\r\n"
              "    </image>\r\n"
              "    <image path=\"/photos/b.jpg\" />\r\n"
              "</images>\r\n");
}

TEST(TicppFile, EmptyWorkspaceHoldsDeclarationAndEmptyList)
{
    ScratchFolder folder;
    std::string path = folder.Path("empty.vltx");
    // With no images the list still exists. It is printed as the self-closing <images /> and reads
    // back as zero images, not as a missing list.
    BuildWorkspace({}).SaveFile(WxPath(path));
    EXPECT_EQ(ReadBytes(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n<images />\r\n");

    ticpp::Document read;
    read.LoadFile(WxPath(path));
    EXPECT_TRUE(ReadWorkspace(read).empty());
}

TEST(TicppFile, RoundTripThroughNonAsciiPathKeepsEveryValue)
{
    ScratchFolder folder;
    std::string path = folder.Path("Arbeitsfläche 日本 ü.vltx");
    // The file name and the image path mix non-ASCII UTF-8 with the characters XML must escape,
    // and the first roi holds both int extremes. A lossy escape, encoding or number conversion
    // therefore shows up as a mismatch. The repeated path checks that two images sharing a path
    // stay separate.
    std::vector<Image> images = {
        {"/fotos/Ünïcødé 日本/a & <b> \"c\" 'd'.jpg", {{-5, 0, 2147483647, -2147483647 - 1}}},
        {"/x/y.png", {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"/x/y.png", {}},
    };
    BuildWorkspace(images).SaveFile(WxPath(path));

    ticpp::Document read;
    read.LoadFile(WxPath(path));
    ExpectSameImages(ReadWorkspace(read), images);
}

TEST(TicppFile, SignatureIsWrittenBackOnlyWhenTheLoadedFileHadOne)
{
    ScratchFolder folder;
    const std::string body = "<images>\r\n    <image path=\"p\" />\r\n</images>\r\n";
    // Runs once with the signature in front of the body and once without. The saved file must
    // equal its input byte for byte both times, so the document must remember whether its source
    // had the signature.
    for (const std::string& signature : {std::string("\xEF\xBB\xBF"), std::string()})
    {
        std::string in = folder.Path("in.vltx");
        std::string out = folder.Path("out.vltx");
        WriteBytes(in, signature + body);
        ticpp::Document document;
        document.LoadFile(WxPath(in));
        document.SaveFile(WxPath(out));
        EXPECT_EQ(ReadBytes(out), signature + body);
    }
}

TEST(TicppFile, SavingReplacesAnExistingFile)
{
    ScratchFolder folder;
    std::string path = folder.Path("old.vltx");
    // The old content is longer than what gets saved, so the reload shows the save replaced the
    // file.
    WriteBytes(path, std::string(4096, 'x'));
    BuildWorkspace({}).SaveFile(WxPath(path));
    ticpp::Document read;
    read.LoadFile(WxPath(path));
    EXPECT_TRUE(read.FirstChildElement("images", false).has_value());
}

// These failures give the bare message with no source location, unlike the save and load errors in
// the tests below, so the whole message is compared.
TEST(TicppFile, PathsThatCannotBeOpenedThrowUnlocatedMessage)
{
    ScratchFolder folder;
    ticpp::Document document = BuildWorkspace({});
    EXPECT_EQ(ThrownMessage([&] { document.LoadFile(WxPath(folder.Path("missing.vltx"))); }),
              "Couldn't open file");
    EXPECT_EQ(ThrownMessage([&] { document.SaveFile(WxPath(folder.Path("no/such/folder.vltx"))); }),
              "Couldn't open file");
    // A folder opens for reading on this system; it must not reach the parser.
    EXPECT_EQ(ThrownMessage([&] { document.LoadFile(WxPath(folder.Path(""))); }),
              "Couldn't open file");
    EXPECT_EQ(ThrownMessage([&] { document.SaveFile(WxPath(folder.Path(""))); }),
              "Couldn't open file");
    // Nobody writes to or reads from the pipe: opening it either way would wait for ever.
    ASSERT_EQ(mkfifo(folder.Path("pipe.vltx").c_str(), 0600), 0);
    EXPECT_EQ(ThrownMessage([&] { document.LoadFile(WxPath(folder.Path("pipe.vltx"))); }), "Couldn't open file");
    EXPECT_EQ(ThrownMessage([&] { document.SaveFile(WxPath(folder.Path("pipe.vltx"))); }), "Couldn't open file");
    // A failed open leaves the document as it was.
    EXPECT_TRUE(document.FirstChildElement("images", false).has_value());
}

// Opening /dev/full succeeds, so the failure can only come from writing. It must surface as a
// located "Couldn't save file" from ticpp.cpp.
TEST(TicppFile, FailedWriteIsReportedNotSwallowed)
{
    // Every write to /dev/full fails with "no space left", as on a full disk.
    EXPECT_TRUE(IsLocated(ThrownMessage([] {
                              BuildWorkspace({{"/a.jpg", {{1, 2, 3, 4}}}}).SaveFile("/dev/full");
                          }),
                          "Couldn't save file", "ticpp.cpp"));
}

// Damaged file content paired with the detail text expected for it. The %s in the details stands
// for the file's path.
struct BadFile
{
    const char* bytes;
    const char* details;  // TinyXML's description, then its 1-based line and column
};

// The message has two parts. Before "\nDescription: " comes a located "Couldn't load file" from
// ticpp.cpp, and after it comes TinyXML's own error text.
TEST(TicppFile, BadFileThrowsLocatedLoadErrorWithTinyXmlDetails)
{
    const BadFile cases[] = {
        // The attribute value on line 2 has no closing quote: TinyXML gives up on
        // the element at the attribute, column 12.
        {"<images>\r\n    <image path=\"a.jpg />\r\n</images>\r\n",
         "Error parsing Element.\nFile: %s\nLine: 2\nColumn: 12"},
        // Nothing to parse has no position: TinyXML's row and column 0.
        {"", "Error document empty.\nFile: %s\nLine: 0\nColumn: 0"},
    };
    ScratchFolder folder;
    std::string path = folder.Path("bad.vltx");
    for (const BadFile& c : cases)
    {
        WriteBytes(path, c.bytes);
        ticpp::Document document;
        std::string message = ThrownMessage([&] { document.LoadFile(WxPath(path)); });

        size_t details = message.find("\nDescription: ");
        // Without this ASSERT, substr at npos would throw out_of_range instead of failing the
        // check cleanly.
        ASSERT_NE(details, std::string::npos) << message;
        EXPECT_TRUE(IsLocated(message.substr(0, details), "Couldn't load file", "ticpp.cpp")) << message;
        std::string expected = c.details;
        // The scratch path changes from run to run, so it is put into the expected text only here,
        // at the one %s.
        expected.replace(expected.find("%s"), 2, path);
        EXPECT_EQ(message.substr(details), "\nDescription: " + expected);
    }
}

}  // namespace
