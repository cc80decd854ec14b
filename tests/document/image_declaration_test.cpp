// The pictures that image headers declare, and which of them may be decoded.
#include "document/image_declaration.h"

#include "document/binary_file_reader.h"
#include "support/document/edge_document.h"
#include "support/scratch_folder.h"
#include "support/test_image_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace
{

// The little-endian bytes of a value.
std::string LE(uint64_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

std::string BE(uint64_t value, int size)
{
    std::string bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// A classic little-endian TIFF header and a first directory at offset 8 of entries
// (tag, type, count, value), each value in the entry.
struct TIFFEntry
{
    uint16_t tag, type;
    uint32_t count, value;
};

std::string ClassicTIFF(const std::vector<TIFFEntry>& entries)
{
    std::string bytes = "II" + LE(42, 2) + LE(8, 4) + LE(entries.size(), 2);
    for (const TIFFEntry& e : entries)
        bytes += LE(e.tag, 2) + LE(e.type, 2) + LE(e.count, 4) + LE(e.value, 4);
    return bytes + LE(0, 4);
}

class ImageDeclaration : public ::testing::Test
{
protected:
    // What the reader finds in the bytes, written as a file.
    template <class Reader>
    std::optional<DeclaredImage> Read(Reader read, const std::string& bytes)
    {
        const std::string path = m_folder.Path("header");
        WriteBytes(path, bytes);
        BinaryFileReader file;
        EXPECT_TRUE(file.Open(wxString::FromUTF8(path)));
        return read(file);
    }

    // What the reader finds in the header of an image saved by the toolkit.
    template <class Reader>
    std::optional<DeclaredImage> ReadSaved(Reader read, const std::string& name)
    {
        RGBImage image = MakeSlantedEdge(EdgeImageSpec());
        return Read(read, ReadBytes(SaveTestImage(image, m_folder, name).utf8_string()));
    }

    ScratchFolder m_folder;
};

void ExpectDeclared(const std::optional<DeclaredImage>& declared, uint64_t width, uint64_t height,
                    double sample_bytes)
{
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->width, width);
    EXPECT_EQ(declared->height, height);
    EXPECT_EQ(declared->sample_bytes, sample_bytes);
}

} // namespace

// 2^29 pixels may be decoded, one more may not; and the decoding, 4 bytes a pixel for the
// picture and the decoder's samples, must fit in memory.
TEST(DecodablePictures, HaveAtMostTwoToThe29PixelsAndFitInMemory)
{
    const uint64_t plenty = uint64_t{1} << 50;
    EXPECT_TRUE(IsDecodable({32768, 16384, 0}, plenty));  // 2^15 x 2^14
    EXPECT_FALSE(IsDecodable({32768, 16385, 0}, plenty));
    EXPECT_FALSE(IsDecodable({30000, 30000, 0}, plenty));  // the progressive bomb: 9e8
    EXPECT_FALSE(IsDecodable({46341, 46341, 0}, plenty));
    EXPECT_FALSE(IsDecodable({(uint64_t{1} << 29) + 1, 1, 0}, plenty));
    EXPECT_FALSE(IsDecodable({uint64_t{1} << 40, uint64_t{1} << 40, 0}, plenty)); // no overflow to few
    EXPECT_FALSE(IsDecodable({0, 100, 0}, plenty));
    EXPECT_FALSE(IsDecodable({100, 0, 0}, plenty));

    // 1000 x 1000 pixels with 4 bytes of samples each: 8 MB.
    EXPECT_EQ(DecodingBytes({1000, 1000, 4}), 8e6);
    EXPECT_TRUE(IsDecodable({1000, 1000, 4}, 8000000));
    EXPECT_FALSE(IsDecodable({1000, 1000, 4}, 7999999));
    // 65535 samples a pixel on 4096 x 4096 pixels: 1.1e12 bytes, beyond any machine here.
    EXPECT_FALSE(IsDecodable({4096, 4096, 65535}, uint64_t{1} << 39));
}

TEST_F(ImageDeclaration, PNGHeaderGivesSidesAndSamples)
{
    // The toolkit writes the 200 x 240 edge as 8-bit RGB: 3 bytes of samples.
    ExpectDeclared(ReadSaved(ReadPNGDeclaration, "edge.png"), 200, 240, 3);
    // A hand-made header: 30000 x 20000, 16-bit RGB and alpha (colour type 6): 8 bytes.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + BE(13, 4) + "IHDR" + BE(30000, 4) +
                            BE(20000, 4) + "\x10\x06" + std::string(3, '\0');
    ExpectDeclared(Read(ReadPNGDeclaration, png), 30000, 20000, 8);
    EXPECT_FALSE(Read(ReadPNGDeclaration, png.substr(0, 25)));
    EXPECT_FALSE(Read(ReadPNGDeclaration, "GIF89a" + png.substr(6)));
    std::string other_type = png;
    other_type[25] = 5;
    EXPECT_FALSE(Read(ReadPNGDeclaration, other_type));
}

TEST_F(ImageDeclaration, TIFFDirectoryGivesSidesAndSamples)
{
    ExpectDeclared(ReadSaved(ReadTIFFDeclaration, "edge.tif"), 200, 240, 3);

    // 65535 samples of 8 bits a pixel: 65535 bytes.
    const std::vector<TIFFEntry> many_samples = {{256, 4, 1, 4096}, {257, 3, 1, 4096}, {258, 3, 1, 8},
                                                 {277, 3, 1, 65535}, {262, 3, 1, 2}};
    ExpectDeclared(Read(ReadTIFFDeclaration, ClassicTIFF(many_samples)), 4096, 4096, 65535);

    // The same in big-endian order, with 16-bit samples whose sizes lie elsewhere (three
    // shorts do not fit the entry).
    std::string big = "MM" + BE(42, 2) + BE(8, 4) + BE(4, 2);
    big += BE(256, 2) + BE(3, 2) + BE(1, 4) + BE(640, 2) + BE(0, 2);
    big += BE(257, 2) + BE(4, 2) + BE(1, 4) + BE(480, 4);
    big += BE(258, 2) + BE(3, 2) + BE(3, 4) + BE(62, 4);
    big += BE(277, 2) + BE(3, 2) + BE(1, 4) + BE(3, 2) + BE(0, 2);
    big += BE(0, 4) + BE(16, 2) + BE(16, 2) + BE(16, 2);
    ASSERT_EQ(big.size(), 68u);
    ExpectDeclared(Read(ReadTIFFDeclaration, big), 640, 480, 6);

    // BigTIFF: 64-bit offsets and counts, 20-byte entries.
    std::string big_tiff = "II" + LE(43, 2) + LE(8, 2) + LE(0, 2) + LE(16, 8) + LE(2, 8);
    big_tiff += LE(256, 2) + LE(16, 2) + LE(1, 8) + LE(100000, 8);
    big_tiff += LE(257, 2) + LE(16, 2) + LE(1, 8) + LE(100000, 8);
    ExpectDeclared(Read(ReadTIFFDeclaration, big_tiff + LE(0, 8)), 100000, 100000, 0.125);

    // Without a side, with a negative side, or with the directory past the end: unreadable.
    EXPECT_FALSE(Read(ReadTIFFDeclaration, ClassicTIFF({{256, 4, 1, 640}})));
    EXPECT_FALSE(Read(ReadTIFFDeclaration, ClassicTIFF({{256, 9, 1, 0xFFFFFFFF}, {257, 4, 1, 480}})));
    EXPECT_FALSE(Read(ReadTIFFDeclaration, "II" + LE(42, 2) + LE(1000, 4)));
    EXPECT_FALSE(Read(ReadTIFFDeclaration, "II" + LE(41, 2) + LE(8, 4)));
}

TEST_F(ImageDeclaration, BMPHeaderGivesSidesAndSamples)
{
    ExpectDeclared(ReadSaved(ReadBMPDeclaration, "edge.bmp"), 200, 240, 3);
    // A Windows header with rows top down (a negative height) and 32 bits a pixel.
    const std::string head = "BM" + LE(0, 4) + LE(0, 4) + LE(54, 4);
    ExpectDeclared(Read(ReadBMPDeclaration, head + LE(40, 4) + LE(30000, 4) + LE(-20000, 4) + LE(1, 2) + LE(32, 2)),
                   30000, 20000, 4);
    // The old OS/2 header with 16-bit sides and 24 bits a pixel.
    ExpectDeclared(Read(ReadBMPDeclaration, head + LE(12, 4) + LE(640, 2) + LE(480, 2) + LE(1, 2) + LE(24, 2)),
                   640, 480, 3);
    EXPECT_FALSE(Read(ReadBMPDeclaration, head + LE(40, 4) + LE(-5, 4) + LE(5, 4) + LE(1, 2) + LE(24, 2)));
    EXPECT_FALSE(Read(ReadBMPDeclaration, head + LE(40, 4) + LE(640, 4)));
    EXPECT_FALSE(Read(ReadBMPDeclaration, "BA" + head.substr(2) + LE(40, 4) + std::string(12, '\0')));
}
