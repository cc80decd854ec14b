#pragma once

#include <cstdint>
#include <optional>

class BinaryFileReader;

// The picture that an image file declares in its header, before any of it is decoded. A
// few hundred bytes may declare a picture of billions of pixels, whose decoding would take
// gigabytes: such a file is refused as unreadable before its decoder runs.
struct DeclaredImage
{
    uint64_t width = 0;
    uint64_t height = 0;
    // Bytes per pixel of the decoder's own samples (DCT coefficients, strips of all the
    // samples of a pixel), besides the picture it makes.
    double sample_bytes = 0;
};

// The most pixels a picture may have: four times a 100-megapixel camera's.
inline constexpr uint64_t kMaxImagePixels = uint64_t{1} << 29;

// Bytes a declared picture takes while it is decoded: the picture in RGB and alpha (4 bytes
// a pixel) and the decoder's samples.
double DecodingBytes(const DeclaredImage& image);

// Whether the picture may be decoded: it has pixels, at most kMaxImagePixels of them, and
// its decoding fits in memory_bytes.
bool IsDecodable(const DeclaredImage& image, uint64_t memory_bytes);

// What the header of a PNG, TIFF (also BigTIFF, its first directory) or BMP file declares,
// read from the start of the file; nothing when the header cannot be read.
std::optional<DeclaredImage> ReadPNGDeclaration(BinaryFileReader& file);
std::optional<DeclaredImage> ReadTIFFDeclaration(BinaryFileReader& file);
std::optional<DeclaredImage> ReadBMPDeclaration(BinaryFileReader& file);
