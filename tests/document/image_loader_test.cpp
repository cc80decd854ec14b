// Choosing the image reader by the file name's extension, and files that do not load.
#include "document/image_loader.h"

#include "document/image_declaration.h"
#include "jpeg_bytes.h"
#include "support/document/edge_document.h"
#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <random>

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

TEST(LoadImageFile, ANodeThatIsNoFileIsRefusedWithoutWaiting)
{
    const ScratchFolder folder;
    // Nobody writes to the pipes: reading one would wait for ever.
    for (const char* pipe : {"pipe.png", "pipe.jpg", "pipe.tif", "pipe.bmp"})
        ASSERT_EQ(mkfifo(folder.Path(pipe).c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path("folder.png"));
    // A device read without end.
    std::filesystem::create_symlink("/dev/zero", folder.Path("zero.jpg"));
    std::filesystem::create_symlink("/dev/zero", folder.Path("zero.bmp"));
    for (const char* name : {"pipe.png", "pipe.jpg", "pipe.tif", "pipe.bmp", "folder.png", "zero.jpg", "zero.bmp"})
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

// A JPEG file cut short, or with a scan broken off by a marker in its data: the decoder
// warns and fills the rest with grey. Such a file does not load, like an unreadable one.
TEST(LoadImageFile, JPEGFilesWithMissingOrDamagedDataGiveNoImage)
{
    const ScratchFolder folder;
    for (bool progressive : {false, true})
    {
        const std::string whole = EncodeJPEG(SmallEdge(), JPEGSamples::RGB, progressive);
        ASSERT_TRUE(LoadImageFile(FileOf(folder, "whole.jpg", whole))) << progressive;
        // Every cut from within the first scan's data to just before the end marker.
        const size_t scan = AfterMarker(whole, 0xDA);
        ASSERT_NE(scan, std::string::npos);
        for (size_t size = scan + 20; size < whole.size() - 1; size += 7)
            EXPECT_FALSE(LoadImageFile(FileOf(folder, "cut.jpg", whole.substr(0, size)))) << progressive << " " << size;
        // A restart marker where the file declares none: the scan ends there.
        std::string broken = whole;
        const size_t middle = scan + (whole.size() - scan) / 2;
        broken.insert(middle, "\xFF\xD0", 2);
        EXPECT_FALSE(LoadImageFile(FileOf(folder, "broken.jpg", broken))) << progressive;
    }
}

// Headers that declare more pixels than may be decoded, in files of a few hundred bytes, are
// refused before their data is read: the toolkit's readers would take gigabytes.
TEST(LoadImageFile, PicturesThatMayNotBeDecodedAreRefusedFromTheirHeaders)
{
    const ScratchFolder folder;
    const std::string progressive = EncodeJPEG(SmallEdge(), JPEGSamples::RGB, true);
    ASSERT_LT(progressive.size(), 2000u);
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bomb30000.jpg", WithDeclaredSize(progressive, 30000, 30000)},
        {"bomb46341.jpg", WithDeclaredSize(progressive, 46341, 46341)},
        {"baseline.jpg", WithDeclaredSize(EncodeJPEG(SmallEdge(), JPEGSamples::RGB, false), 40000, 40000)},
        // 8192 x 8192 pixels (2^26, allowed) of 65535 samples each: 4.4 terabytes.
        {"samples.tif", std::string("II*\0\x08\0\0\0\x05\0", 10) + std::string("\x00\x01\x04\0\x01\0\0\0\0\x20\0\0", 12) +
                            std::string("\x01\x01\x04\0\x01\0\0\0\0\x20\0\0", 12) +
                            std::string("\x02\x01\x03\0\x01\0\0\0\x08\0\0\0", 12) +
                            std::string("\x15\x01\x03\0\x01\0\0\0\xff\xff\0\0", 12) +
                            std::string("\x06\x01\x03\0\x01\0\0\0\x02\0\0\0", 12) + std::string(4, '\0')},
        {"huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x02\0\0\0", 29)},
        {"huge.bmp", std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0\x01\0\x18\0", 30) +
                         std::string(24, '\0')},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(LoadImageFile(FileOf(folder, c.name, c.bytes))) << c.name;
}

// The decoding must fit in the memory given: the 40 x 30 edge's takes 40 x 30 x (4 + 3)
// bytes as a PNG, TIFF or BMP of 8-bit RGB, and 40 x 30 x (4 + 2 x 3) as a progressive JPEG.
TEST(LoadImageFile, ADecodingLargerThanTheMemoryIsRefused)
{
    const ScratchFolder folder;
    for (const char* name : {"a.png", "a.tif", "a.bmp"})
    {
        const wxString path = SaveTestImage(SmallEdge(), folder, name);
        EXPECT_TRUE(LoadImageFile(path, 40 * 30 * 7)) << name;
        EXPECT_FALSE(LoadImageFile(path, 40 * 30 * 7 - 1)) << name;
    }
    const wxString jpeg = FileOf(folder, "p.jpg", EncodeJPEG(SmallEdge(), JPEGSamples::RGB, true));
    EXPECT_TRUE(LoadImageFile(jpeg, 40 * 30 * 10));
    EXPECT_FALSE(LoadImageFile(jpeg, 40 * 30 * 10 - 1));
}

// Damaged files of every format, their headers above all, load or give no image; never a
// crash, and never a picture beyond the limits (the tests run under the sanitizers).
TEST(LoadImageFile, RandomlyDamagedFilesLoadOrFail)
{
    const ScratchFolder folder;
    const struct
    {
        const char* name;
        std::string bytes;
    } originals[] = {
        {"d.jpg", EncodeJPEG(SmallEdge(), JPEGSamples::RGB, false)},
        {"d.jpeg", EncodeJPEG(SmallEdge(), JPEGSamples::RGB, true)},
        {"d.png", ReadBytes(SaveTestImage(SmallEdge(), folder, "o.png").utf8_string())},
        {"d.tif", ReadBytes(SaveTestImage(SmallEdge(), folder, "o.tif").utf8_string())},
        {"d.bmp", ReadBytes(SaveTestImage(SmallEdge(), folder, "o.bmp").utf8_string())},
    };
    const uint64_t memory = uint64_t{64} << 20; // keeps a damaged side from asking for gigabytes
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255), flips(1, 4);
    for (const auto& original : originals)
    {
        // Most changes land in the header, where the sides and sample counts are.
        std::uniform_int_distribution<size_t> header(0, std::min<size_t>(original.bytes.size(), 200) - 1);
        std::uniform_int_distribution<size_t> anywhere(0, original.bytes.size() - 1);
        for (int round = 0; round < 300; ++round)
        {
            std::string damaged = original.bytes;
            for (int n = flips(random); n > 0; --n)
                damaged[round % 4 == 0 ? anywhere(random) : header(random)] = static_cast<char>(byte(random));
            const std::unique_ptr<wxImage> image = LoadImageFile(FileOf(folder, original.name, damaged), memory);
            if (image)
            {
                EXPECT_LE(uint64_t(image->GetWidth()) * uint64_t(image->GetHeight()), kMaxImagePixels)
                    << original.name << " " << round;
            }
        }
    }
}
