#include "document/image_declaration.h"

#include "document/binary_file_reader.h"

#include <cstring>

namespace
{

uint32_t Big32(const unsigned char* b)
{
    return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

uint16_t Little16(const unsigned char* b)
{
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t Little32(const unsigned char* b)
{
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

// The byte order and the offset width of a TIFF file.
struct TIFFLayout
{
    bool big_endian = false;
    bool big_tiff = false; // 64-bit counts and offsets

    uint64_t Value(const unsigned char* b, unsigned size) const
    {
        uint64_t value = 0;
        for (unsigned i = 0; i < size; ++i)
            value |= uint64_t{b[big_endian ? size - 1 - i : i]} << (8 * i);
        return value;
    }
};

// One directory entry: its value field holds the value itself when it fits, else an offset.
struct TIFFEntry
{
    uint16_t tag = 0;
    uint16_t type = 0;
    uint64_t count = 0;
    unsigned char field[8] = {};
};

// The bytes of one value of a type, and whether the type is signed; 0 for the types that
// hold no whole numbers.
unsigned TIFFTypeSize(uint16_t type, bool* is_signed)
{
    *is_signed = type == 6 || type == 8 || type == 9 || type == 17;
    switch (type)
    {
    case 1: case 6: return 1;   // BYTE, SBYTE
    case 3: case 8: return 2;   // SHORT, SSHORT
    case 4: case 9: return 4;   // LONG, SLONG
    case 16: case 17: return 8; // LONG8, SLONG8
    default: return 0;
    }
}

// The first value of a whole-number entry, read from the field or from where it points.
std::optional<uint64_t> FirstValue(const TIFFEntry& entry, const TIFFLayout& layout, BinaryFileReader& file)
{
    bool is_signed = false;
    const unsigned size = TIFFTypeSize(entry.type, &is_signed);
    if (size == 0 || entry.count == 0)
        return std::nullopt;
    const unsigned field_size = layout.big_tiff ? 8 : 4;
    unsigned char bytes[8] = {};
    if (entry.count <= field_size / size)
        std::memcpy(bytes, entry.field, size);
    else
    {
        const uint64_t back = file.Tell();
        if (!file.Seek(layout.Value(entry.field, field_size)) || !file.Read(bytes, size) || !file.Seek(back))
            return std::nullopt;
    }
    const uint64_t value = layout.Value(bytes, size);
    if (is_signed && (value >> (8 * size - 1)) != 0)
        return std::nullopt; // negative
    return value;
}

} // namespace

double DecodingBytes(const DeclaredImage& image)
{
    return static_cast<double>(image.width) * static_cast<double>(image.height) * (4 + image.sample_bytes);
}

bool IsDecodable(const DeclaredImage& image, uint64_t memory_bytes)
{
    if (image.width == 0 || image.height == 0 || image.width > kMaxImagePixels || image.height > kMaxImagePixels)
        return false;
    return image.width * image.height <= kMaxImagePixels && DecodingBytes(image) <= static_cast<double>(memory_bytes);
}

std::optional<DeclaredImage> ReadPNGDeclaration(BinaryFileReader& file)
{
    // The signature, then the header chunk: its length, "IHDR", width, height, bit depth
    // and colour type.
    unsigned char head[26];
    if (!file.Read(head, sizeof head) || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    int channels = 0;
    switch (head[25])
    {
    case 0: case 3: channels = 1; break; // grey, palette
    case 4: channels = 2; break;         // grey and alpha
    case 2: channels = 3; break;         // RGB
    case 6: channels = 4; break;         // RGB and alpha
    default: return std::nullopt;
    }
    return DeclaredImage{Big32(head + 16), Big32(head + 20), channels * head[24] / 8.0};
}

std::optional<DeclaredImage> ReadTIFFDeclaration(BinaryFileReader& file)
{
    unsigned char head[16];
    if (!file.Read(head, 8))
        return std::nullopt;
    TIFFLayout layout;
    if (std::memcmp(head, "MM", 2) == 0)
        layout.big_endian = true;
    else if (std::memcmp(head, "II", 2) != 0)
        return std::nullopt;
    const uint64_t version = layout.Value(head + 2, 2);
    layout.big_tiff = version == 43;
    if (version != 42 && !layout.big_tiff)
        return std::nullopt;
    uint64_t directory = layout.Value(head + 4, 4);
    if (layout.big_tiff)
    {
        if (!file.Read(head + 8, 8))
            return std::nullopt;
        directory = layout.Value(head + 8, 8);
    }

    // The first directory's entries; the first of each tag counts, as in the decoder.
    const unsigned count_size = layout.big_tiff ? 8 : 2;
    const unsigned field_size = layout.big_tiff ? 8 : 4;
    unsigned char bytes[20];
    if (!file.Seek(directory) || !file.Read(bytes, count_size))
        return std::nullopt;
    std::optional<uint64_t> width, height, samples, bits;
    for (uint64_t left = layout.Value(bytes, count_size); left > 0; --left)
    {
        if (!file.Read(bytes, 4 + field_size + field_size))
            return std::nullopt;
        TIFFEntry entry;
        entry.tag = static_cast<uint16_t>(layout.Value(bytes, 2));
        entry.type = static_cast<uint16_t>(layout.Value(bytes + 2, 2));
        entry.count = layout.Value(bytes + 4, field_size);
        std::memcpy(entry.field, bytes + 4 + field_size, field_size);
        std::optional<uint64_t>* target = nullptr;
        switch (entry.tag)
        {
        case 256: target = &width; break;   // ImageWidth
        case 257: target = &height; break;  // ImageLength
        case 258: target = &bits; break;    // BitsPerSample, one per sample
        case 277: target = &samples; break; // SamplesPerPixel
        default: break;
        }
        if (target && !*target)
        {
            *target = FirstValue(entry, layout, file);
            if (!*target)
                return std::nullopt;
        }
    }
    if (!width || !height)
        return std::nullopt;
    // Without them, one sample of one bit.
    const double sample_bits = static_cast<double>(samples.value_or(1)) * static_cast<double>(bits.value_or(1));
    return DeclaredImage{*width, *height, sample_bits / 8};
}

std::optional<DeclaredImage> ReadBMPDeclaration(BinaryFileReader& file)
{
    // The file header (14 bytes), then the size of the bitmap header: 12 for the old OS/2
    // one with 16-bit sides, more for the others with signed 32-bit sides (a negative height
    // for rows top down).
    unsigned char head[30];
    if (!file.Read(head, 18) || std::memcmp(head, "BM", 2) != 0)
        return std::nullopt;
    const uint32_t header_size = Little32(head + 14);
    if (header_size == 12)
    {
        if (!file.Read(head + 18, 8))
            return std::nullopt;
        return DeclaredImage{Little16(head + 18), Little16(head + 20), Little16(head + 24) / 8.0};
    }
    if (header_size < 16 || !file.Read(head + 18, 12))
        return std::nullopt;
    const auto width = static_cast<int32_t>(Little32(head + 18));
    const auto height = static_cast<int32_t>(Little32(head + 22));
    if (width < 0)
        return std::nullopt;
    const uint64_t rows = height < 0 ? uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(height))
                                     : static_cast<uint64_t>(height);
    return DeclaredImage{static_cast<uint64_t>(width), rows, Little16(head + 28) / 8.0};
}
