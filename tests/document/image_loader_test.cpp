// Choosing the image reader by the file name's extension, and files that do not load.
#include "document/image_loader.h"

#include "jpeg_bytes.h"
#include "support/document/edge_document.h"
#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <algorithm>

using namespace testsupport;

namespace
{

RGBImage SmallEdge()
{
    EdgeSpec spec;
    spec.width = 40;
    spec.height = 30;
    return MakeSlantedEdge(spec);
}

wxString Save(const ScratchFolder& folder, const std::string& name, wxBitmapType type)
{
    const wxString path = wxString::FromUTF8(folder.Path(name));
    EXPECT_TRUE(ToWxImage(SmallEdge()).SaveFile(path, type)) << name;
    return path;
}

} // namespace

TEST(LoadImageFile, TheExtensionInAnyLetterCaseChoosesTheReader)
{
    const ScratchFolder folder;
    struct Case
    {
        const char* name;
        wxBitmapType written_as;
        bool loads;
    };
    const Case cases[] = {
        {"a.png", wxBITMAP_TYPE_PNG, true},   {"b.PNG", wxBITMAP_TYPE_PNG, true},
        {"c.jpg", wxBITMAP_TYPE_JPEG, true},  {"d.JPE", wxBITMAP_TYPE_JPEG, true},
        {"e.Jpeg", wxBITMAP_TYPE_JPEG, true}, {"f.TIF", wxBITMAP_TYPE_TIFF, true},
        {"g.tiff", wxBITMAP_TYPE_TIFF, true}, {"h.bmp", wxBITMAP_TYPE_BMP, true},
        // Other extensions are refused without the file being read, though these would load.
        {"i.gif", wxBITMAP_TYPE_PNG, false},  {"no_extension", wxBITMAP_TYPE_PNG, false},
        // The extension's reader is used even when the bytes are of another format.
        {"j.jpg", wxBITMAP_TYPE_PNG, false},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<wxImage> image = LoadImageFile(Save(folder, c.name, c.written_as));
        EXPECT_EQ(image != nullptr, c.loads) << c.name;
        if (image)
        {
            EXPECT_EQ(image->GetWidth(), 40) << c.name;
            EXPECT_EQ(image->GetHeight(), 30) << c.name;
        }
    }
}

TEST(LoadImageFile, LosslessFilesGiveBackTheirPixels)
{
    const ScratchFolder folder;
    const RGBImage expected = SmallEdge();
    for (const char* name : {"a.png", "a.tif", "a.bmp"})
    {
        const std::unique_ptr<wxImage> image = LoadImageFile(SaveTestImage(expected, folder, name));
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(std::equal(expected.pixels.begin(), expected.pixels.end(), image->GetData())) << name;
    }
}

TEST(LoadImageFile, MissingTruncatedAndGarbledFilesGiveNoImage)
{
    const ScratchFolder folder;
    const std::string png = ReadBytes(SaveTestImage(SmallEdge(), folder, "whole.png").utf8_string());
    ASSERT_GT(png.size(), 100u);
    WriteBytes(folder.Path("half.png"), png.substr(0, png.size() / 2));
    WriteBytes(folder.Path("garbage.jpg"), std::string(500, '\x5a'));
    WriteBytes(folder.Path("empty.tif"), "");
    for (const char* name : {"missing.png", "half.png", "garbage.jpg", "empty.tif"})
        EXPECT_FALSE(LoadImageFile(wxString::FromUTF8(folder.Path(name)))) << name;
}

namespace
{

// A file of the bytes in the folder; its path.
wxString FileOf(const ScratchFolder& folder, const std::string& name, const std::string& bytes)
{
    WriteBytes(folder.Path(name), bytes);
    return wxString::FromUTF8(folder.Path(name));
}

// The picture as the toolkit's own JPEG reader decodes it.
wxImage ToolkitJPEG(const wxString& path)
{
    wxImage image;
    wxLogNull quiet;
    EXPECT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_JPEG));
    return image;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + size_t(a.GetWidth()) * a.GetHeight() * 3, b.GetData());
}

} // namespace

// JPEG files decode to the same pixels as with the toolkit's reader: in one scan or
// progressive, in colour, grey or Adobe's CMYK.
TEST(LoadImageFile, JPEGFilesGiveTheToolkitsPixels)
{
    const ScratchFolder folder;
    const struct
    {
        const char* name;
        JPEGSamples samples;
        bool progressive;
    } cases[] = {
        {"rgb.jpg", JPEGSamples::RGB, false},   {"progressive.jpg", JPEGSamples::RGB, true},
        {"grey.jpg", JPEGSamples::Grey, false}, {"cmyk.jpg", JPEGSamples::CMYK, false},
    };
    for (const auto& c : cases)
    {
        const wxString path = FileOf(folder, c.name, EncodeJPEG(SmallEdge(), c.samples, c.progressive));
        const std::unique_ptr<wxImage> image = LoadImageFile(path);
        ASSERT_TRUE(image) << c.name;
        EXPECT_TRUE(SamePixels(*image, ToolkitJPEG(path))) << c.name;
    }
    // Inverted CMYK without black holds the RGB values themselves: within JPEG's losses.
    const std::unique_ptr<wxImage> cmyk = LoadImageFile(wxString::FromUTF8(folder.Path("cmyk.jpg")));
    const RGBImage edge = SmallEdge();
    EXPECT_NEAR(cmyk->GetRed(35, 15), edge.at(35, 15)[0], 8);
    EXPECT_NEAR(cmyk->GetRed(3, 15), edge.at(3, 15)[0], 8);
}
