#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum ExifTag : uint16_t
{
    kMake = 271,
    kModel = 272,
    kXResolution = 282,
    kYResolution = 283,
    kExposureTime = 33434,
    kFNumber = 33437,
    kExifIFDPointer = 34665,
    kISO = 34855,
    kShutterSpeed = 37377,
    kAperture = 37378,
    kSubjectDistance = 37382,
    kFocalLength = 37386,
    kPixelX = 40962,
    kPixelY = 40963,
    kFocalPlaneXRes = 41486,
    kFocalPlaneUnit = 41488,
    kFocalLength35 = 41989,
};

// One IFD entry of a fixture. Its value is encoded in the block's byte order when the
// block is built: up to 4 bytes stand in the entry, longer values after the IFDs.
struct ExifEntry
{
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    std::vector<uint32_t> numbers;  // SHORTs, LONGs, or rational parts in order
    std::string text;               // the bytes of an ASCII value
    std::optional<uint32_t> offset; // a value offset to write instead of where the value is put
};

ExifEntry Ascii(uint16_t tag, const std::string& bytes); // count = bytes.size()
ExifEntry Short(uint16_t tag, uint16_t value);
ExifEntry Long(uint16_t tag, uint32_t value);
ExifEntry Rational(uint16_t tag, uint32_t numerator, uint32_t denominator);
ExifEntry SignedRational(uint16_t tag, int32_t numerator, int32_t denominator);

// What comes between the start of image and the EXIF block.
enum class JfifSegment
{
    None,
    Plain,         // the usual 16 bytes
    WithThumbnail, // longer: the reader is not meant to find EXIF after it
};

// A JPEG start with an EXIF block: the TIFF header, IFD0 (with a pointer to the Exif IFD
// when that has entries), the Exif IFD and the values that do not fit their entries.
struct ExifBlock
{
    bool big_endian = false;
    JfifSegment jfif = JfifSegment::None;
    uint32_t ifd0_offset = 8; // where IFD0 is put, and the header says so
    std::vector<ExifEntry> ifd0;
    std::vector<ExifEntry> exif_ifd;
    std::optional<uint32_t> exif_pointer; // written instead of the Exif IFD's real offset

    std::string Tiff() const;
    // The file: start of image, optional JFIF segment, APP1 with "Exif" and the TIFF
    // structure, then the rest of a (tiny) image.
    std::string Jpeg() const;
    // Where the TIFF structure starts in Jpeg().
    size_t TiffStart() const;
};

// A camera's block with every tag the reader takes, each value chosen so that it shows,
// and the record it gives (as Describe writes it).
ExifBlock CameraBlock(bool big_endian);
extern const char* const kCameraDescription;
