/*
 * Builds byte-exact JPEG and EXIF input for the reader tests. The entry helpers turn values into
 * ExifEntry records with a TIFF type code and count. ExifBlock::Tiff lays out the header, IFD0,
 * the optional Exif IFD and the out-of-line values, and every number goes through Writer in the
 * block's byte order. Jpeg wraps that TIFF structure in a start of image, an optional APP0
 * segment, an APP1 segment and a short tail, and TiffStart gives the offset where the TIFF
 * structure begins. CameraBlock fills a block for the reader, and kCameraDescription is the record
 * text it gives.
 */
#include "exif_fixture.h"

namespace
{

class Writer
{
public:
    explicit Writer(bool big_endian) : m_big_endian(big_endian) {}

    // Only the low 16 bits are written; anything above bit 15 is dropped.
    void U16(std::string& out, uint32_t value) const
    {
        const char lo = static_cast<char>(value & 0xff), hi = static_cast<char>(value >> 8 & 0xff);
        out += m_big_endian ? std::string{hi, lo} : std::string{lo, hi};
    }
    // Built from two U16 halves, so 0x01020304 comes out as 01 02 03 04 in big endian and as 04 03
    // 02 01 in little endian.
    void U32(std::string& out, uint32_t value) const
    {
        if (m_big_endian)
        {
            U16(out, value >> 16);
            U16(out, value & 0xffff);
        }
        else
        {
            U16(out, value & 0xffff);
            U16(out, value >> 16);
        }
    }
    // ASCII text is used as is, type 3 writes 2 bytes per number and every other type writes 4, so
    // a rational pair takes 8 bytes.
    std::string Value(const ExifEntry& entry) const
    {
        if (entry.type == 2)
            return entry.text;
        std::string bytes;
        for (uint32_t number : entry.numbers)
            entry.type == 3 ? U16(bytes, number) : U32(bytes, number);
        return bytes;
    }

private:
    bool m_big_endian;
};

// A 2-byte entry count, 12 bytes per entry and a 4-byte next-IFD offset; 4 entries take 54 bytes.
size_t IFDSize(size_t entries)
{
    return 2 + 12 * entries + 4;
}

// Writes one IFD at the end of out; values longer than 4 bytes go to data, which will
// start at data_start (an offset from the TIFF start).
void WriteIFD(const Writer& w, const std::vector<ExifEntry>& entries, uint32_t data_start, std::string& out,
              std::string& data)
{
    w.U16(out, static_cast<uint32_t>(entries.size()));
    for (const ExifEntry& entry : entries)
    {
        w.U16(out, entry.tag);
        w.U16(out, entry.type);
        w.U32(out, entry.count);
        const std::string value = w.Value(entry);
        // A value that fits goes inline, padded with zeros to 4 bytes, so a SHORT takes 2 value
        // bytes and 2 zeros. A forced offset always sends it out of line.
        if (value.size() <= 4 && !entry.offset)
            out += value + std::string(4 - value.size(), '\0');
        else
        {
            // With a forced offset that offset is written, but the value is still appended to
            // data.
            w.U32(out, entry.offset ? *entry.offset : data_start + static_cast<uint32_t>(data.size()));
            data += value;
        }
    }
    w.U32(out, 0); // no next IFD
}

ExifEntry Numbers(uint16_t tag, uint16_t type, std::vector<uint32_t> numbers)
{
    ExifEntry entry;
    entry.tag = tag;
    entry.type = type;
    // Rational types count pairs, so {28, 10} has count 1.
    entry.count =
        type == 5 || type == 10 ? static_cast<uint32_t>(numbers.size() / 2) : static_cast<uint32_t>(numbers.size());
    entry.numbers = std::move(numbers);
    return entry;
}

} // namespace

ExifEntry Ascii(uint16_t tag, const std::string& bytes)
{
    ExifEntry entry;
    entry.tag = tag;
    entry.type = 2;
    entry.count = static_cast<uint32_t>(bytes.size());
    entry.text = bytes;
    return entry;
}

ExifEntry Short(uint16_t tag, uint16_t value)
{
    return Numbers(tag, 3, {value});
}
ExifEntry Long(uint16_t tag, uint32_t value)
{
    return Numbers(tag, 4, {value});
}

ExifEntry Rational(uint16_t tag, uint32_t numerator, uint32_t denominator)
{
    return Numbers(tag, 5, {numerator, denominator});
}

ExifEntry SignedRational(uint16_t tag, int32_t numerator, int32_t denominator)
{
    return Numbers(tag, 10, {static_cast<uint32_t>(numerator), static_cast<uint32_t>(denominator)});
}

std::string ExifBlock::Tiff() const
{
    const Writer w(big_endian);
    const bool has_exif_ifd = !exif_ifd.empty();
    std::vector<ExifEntry> first = ifd0;
    // The Exif IFD follows IFD0, and IFD0 includes the added pointer entry. With offset 8, four
    // entries and the pointer, that is 8 + 2 + 60 + 4 = 74.
    const uint32_t exif_ifd_offset = ifd0_offset + static_cast<uint32_t>(IFDSize(ifd0.size() + has_exif_ifd));
    if (has_exif_ifd)
        first.push_back(Long(kExifIFDPointer, exif_pointer.value_or(exif_ifd_offset)));
    // Out-of-line values follow both IFDs; for CameraBlock that is 74 + 2 + 144 + 4 = 224.
    const uint32_t data_start = exif_ifd_offset + (has_exif_ifd ? static_cast<uint32_t>(IFDSize(exif_ifd.size())) : 0);

    std::string tiff = big_endian ? "MM" : "II";
    w.U16(tiff, 42);
    w.U32(tiff, ifd0_offset);
    // Zero padding after the 8-byte header makes IFD0 start exactly at ifd0_offset.
    tiff.resize(ifd0_offset, '\0');
    std::string data;
    // Both IFDs share data and data_start, so the Exif IFD's long values land after IFD0's and
    // their offsets stay right.
    WriteIFD(w, first, data_start, tiff, data);
    if (has_exif_ifd)
        WriteIFD(w, exif_ifd, data_start, tiff, data);
    return tiff + data;
}

size_t ExifBlock::TiffStart() const
{
    // Start of image is 2 bytes. APP0 is 18 bytes, marker plus length 16, or 30 with the
    // thumbnail. Then come the APP1 marker, its length and "Exif\0\0".
    const size_t jfif_size = jfif == JfifSegment::None ? 0 : jfif == JfifSegment::Plain ? 18 : 18 + 3 * 4;
    return 2 + jfif_size + 2 + 2 + 6;
}

std::string ExifBlock::Jpeg() const
{
    const Writer be(true);
    std::string jpeg = "\xFF\xD8";
    if (jfif != JfifSegment::None)
    {
        // APP0: length, "JFIF\0", version 1.1, no units, density 1 x 1, thumbnail size.
        const bool thumbnail = jfif == JfifSegment::WithThumbnail;
        jpeg += "\xFF\xE0";
        // The length counts itself, "JFIF\0", version, units, density and the two thumbnail sizes:
        // 2 + 5 + 2 + 1 + 4 + 2 = 16.
        be.U16(jpeg, thumbnail ? 16 + 3 * 4 : 16);
        jpeg += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01", 12);
        // A 2 x 2 thumbnail of 3 bytes a pixel needs 12 bytes.
        jpeg += thumbnail ? std::string("\x02\x02", 2) + std::string(3 * 4, '\x80') : std::string(2, '\0');
    }
    const std::string tiff = Tiff();
    jpeg += "\xFF\xE1";
    // The length counts itself and the 6-byte identifier; the mask wraps it at 16 bits.
    be.U16(jpeg, static_cast<uint32_t>(2 + 6 + tiff.size()) & 0xffff);
    jpeg += std::string("Exif\0\0", 6) + tiff;
    // A minimal quantization-table segment and end of image; the fuzz test cuts these 8 bytes to
    // reach the end of the block's data.
    return jpeg + std::string("\xFF\xDB\x00\x04\x00\x00\xFF\xD9", 8);
}

ExifBlock CameraBlock(bool big_endian)
{
    ExifBlock block;
    block.big_endian = big_endian;
    // ASCII counts include the terminating NUL, so both strings exceed 4 bytes and go out of line.
    block.ifd0 = {Ascii(kMake, std::string("Canon\0", 6)), Ascii(kModel, std::string("EOS 5D Mark IV\0", 15)),
                  Rational(kXResolution, 72, 1), Rational(kYResolution, 300, 1)};
    block.exif_ifd = {Rational(kExposureTime, 10, 1250),
                      Rational(kFNumber, 28, 10),
                      Short(kISO, 51200),
                      SignedRational(kShutterSpeed, -2, 3),
                      Rational(kAperture, 297, 100),
                      Rational(kSubjectDistance, 35, 10),
                      Rational(kFocalLength, 50, 1),
                      Short(kFocalLength35, 75),
                      Long(kPixelX, 6000),
                      Short(kPixelY, 4000),
                      Rational(kFocalPlaneXRes, 4000, 1),
                      Short(kFocalPlaneUnit, 2)};
    return block;
}

const char* const kCameraDescription =
    "make=\"Canon\" model=\"EOS 5D Mark IV\" exposure=1/125 shutter=-2/3 aperture=297/100 "
    "f=28/10 focal=50/1 focal35=75 fpx=4000/1 unit=2 distance=35/10 iso=51200 "
    "pixels=6000x4000 res=72/1,300/1";
