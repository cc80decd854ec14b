#include "document/exif_data.h"

#include "document/binary_file_reader.h"
#include "document/exif_text.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace
{

enum ExifTag : uint16_t
{
    kMake = 271,
    kModel = 272,
    kXResolution = 282,
    kYResolution = 283,
    kExposureTime = 33434,
    kFNumber = 33437,
    kExifIFDPointer = 34665,
    kISOSpeedRatings = 34855,
    kShutterSpeedValue = 37377,
    kApertureValue = 37378,
    kSubjectDistance = 37382,
    kFocalLength = 37386,
    kPixelXDimension = 40962,
    kPixelYDimension = 40963,
    kFocalPlaneXResolution = 41486,
    kFocalPlaneResolutionUnit = 41488,
    kFocalLengthIn35mmFilm = 41989,
};

enum ExifType : uint16_t
{
    kAscii = 2,
    kShort = 3,
    kRational = 5,
    kSignedRational = 10,
};

constexpr uint32_t kIFD0Offset = 8;
constexpr size_t kEntrySize = 12;
// No camera writes a make or model this long; a damaged count must not become a huge read.
constexpr uint32_t kMaxTextLength = 65535;

bool ReadExpected(BinaryFileReader& file, const char* expected, size_t size)
{
    char bytes[8];
    return file.Read(bytes, size) && std::memcmp(bytes, expected, size) == 0;
}

// Sub-second times become 1/n (10/1250 is 1/125). Longer times stay as the camera wrote
// them (1/n would turn 2 s into 1/1 and 2.5 s into 1/0), as does an unset time.
void NormaliseExposure(ExifRational& exposure)
{
    if (exposure.numerator == 0 || exposure.numerator == 1)
        return;
    const double q = static_cast<double>(exposure.denominator) / exposure.numerator;
    if (q < 1 || q - std::trunc(q) == 0.2)
        return;
    exposure = {1, static_cast<uint32_t>(std::trunc(q + 0.5))};
}

} // namespace

void CExifData::Load(const wxString& path)
{
    *this = CExifData(); // no texts, every number 0, little-endian until the header says otherwise
    BinaryFileReader file;
    unsigned char code[2];
    if (!file.Open(path) || !ReadExpected(file, "\xFF\xD8", 2) || !file.Read(code, 2) || code[0] != 0xFF)
        return;
    if (code[1] == 0xE0)
    {
        // A 16-byte JFIF segment: its length (not used), "JFIF", the rest of it and the
        // code of the next segment, taken to be the EXIF block.
        if (!file.Skip(2) || !ReadExpected(file, "JFIF\0", 5) || !file.Skip(11))
            return;
    }
    else if (code[1] != 0xE1)
        return;

    if (!file.Skip(2) || !ReadExpected(file, "Exif\0\0", 6))
        return;
    const uint64_t tiff_base = file.Tell();
    unsigned char header[8];
    if (!file.Read(header, sizeof header))
        return;
    m_swap = !(header[0] == 'I' && header[1] == 'I');
    if (Decode32(header + 4) != kIFD0Offset)
        return;

    const auto ifd0 = ReadIFD(file);
    if (!ifd0)
        return;
    // Only IFD0 and the Exif IFD it points to are read, each once: no chain of offsets is followed.
    const IFDWalk walk = ParseIFD(*ifd0, file, tiff_base);
    if (walk.read_error || !walk.exif_pointer || !file.Seek(tiff_base + *walk.exif_pointer))
        return;
    if (const auto exif_ifd = ReadIFD(file))
        ParseIFD(*exif_ifd, file, tiff_base);
}

void CExifData::Clear()
{
    m_make.reset();
    m_model.reset();
}

double CExifData::GetSensorWidth() const
{
    const ExifRational& resolution = m_focal_plane_x_res;
    if (resolution.IsKnown() && m_pixel_x != 0)
    {
        const float r = resolution.Quotient();
        switch (m_focal_plane_res_unit)
        {
        case 2: return m_pixel_x / (r / 25.4);
        case 3: return m_pixel_x / (r / 10);
        default: return 0;
        }
    }
    if (m_focal_length.IsKnown() && m_focal_length_35mm != 0)
        return m_focal_length.Quotient() / m_focal_length_35mm * 36.0f;
    return 0;
}

uint16_t CExifData::Decode16(const unsigned char* bytes) const
{
    return m_swap ? static_cast<uint16_t>(bytes[0] << 8 | bytes[1]) : static_cast<uint16_t>(bytes[1] << 8 | bytes[0]);
}

uint32_t CExifData::Decode32(const unsigned char* bytes) const
{
    const uint32_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2], b3 = bytes[3];
    return m_swap ? b0 << 24 | b1 << 16 | b2 << 8 | b3 : b3 << 24 | b2 << 16 | b1 << 8 | b0;
}

std::optional<std::vector<CExifData::IFDEntry>> CExifData::ReadIFD(BinaryFileReader& file) const
{
    unsigned char count[2];
    if (!file.Read(count, sizeof count))
        return std::nullopt;
    return ReadIFDEntries(Decode16(count), file);
}

std::optional<std::vector<CExifData::IFDEntry>> CExifData::ReadIFDEntries(uint16_t count, BinaryFileReader& file) const
{
    // A damaged count may promise more entries than the file holds: no room is made for those.
    if (static_cast<uint64_t>(count) * kEntrySize > file.Left())
        return std::nullopt;
    std::vector<IFDEntry> entries(count);
    for (IFDEntry& entry : entries)
    {
        unsigned char bytes[kEntrySize];
        if (!file.Read(bytes, sizeof bytes))
            return std::nullopt;
        entry.tag = Decode16(bytes);
        entry.type = Decode16(bytes + 2);
        entry.count = Decode32(bytes + 4);
        std::memcpy(entry.value_bytes, bytes + 8, sizeof entry.value_bytes);
        // A SHORT stands in the first two bytes of the field: only those are swapped.
        if (m_swap && entry.type == kShort)
            entry.value =
                Decode16(bytes + 8) | static_cast<uint32_t>(bytes[10]) << 16 | static_cast<uint32_t>(bytes[11]) << 24;
        else
            entry.value = Decode32(bytes + 8);
    }
    return entries;
}

CExifData::IFDWalk CExifData::ParseIFD(const std::vector<IFDEntry>& entries, BinaryFileReader& file, uint64_t tiff_base)
{
    IFDWalk walk;
    for (const IFDEntry& entry : entries)
    {
        bool read = true;
        switch (entry.tag)
        {
        case kMake: ReadText(entry, file, m_make, tiff_base); break;
        case kModel: ReadText(entry, file, m_model, tiff_base); break;
        case kXResolution: read = ReadRational(entry, file, m_x_resolution, tiff_base); break;
        case kYResolution: read = ReadRational(entry, file, m_y_resolution, tiff_base); break;
        case kExposureTime:
            read = ReadRational(entry, file, m_exposure_time, tiff_base);
            NormaliseExposure(m_exposure_time);
            break;
        case kFNumber: read = ReadRational(entry, file, m_f_number, tiff_base); break;
        case kExifIFDPointer: walk.exif_pointer = entry.value; break;
        case kISOSpeedRatings: m_iso = static_cast<uint16_t>(entry.value); break;
        case kShutterSpeedValue: read = ReadRational(entry, file, m_shutter_speed, tiff_base); break;
        case kApertureValue: read = ReadRational(entry, file, m_aperture, tiff_base); break;
        case kSubjectDistance: read = ReadRational(entry, file, m_subject_distance, tiff_base); break;
        case kFocalLength: read = ReadRational(entry, file, m_focal_length, tiff_base); break;
        case kPixelXDimension: m_pixel_x = entry.value; break;
        case kPixelYDimension: m_pixel_y = entry.value; break;
        case kFocalPlaneXResolution: read = ReadRational(entry, file, m_focal_plane_x_res, tiff_base); break;
        case kFocalPlaneResolutionUnit: m_focal_plane_res_unit = static_cast<uint16_t>(entry.value); break;
        case kFocalLengthIn35mmFilm: m_focal_length_35mm = static_cast<uint16_t>(entry.value); break;
        default: break;
        }
        if (!read)
        {
            walk.read_error = true;
            break;
        }
    }
    return walk;
}

// Reads a RATIONAL (a SRATIONAL for a signed target) from its offset; an entry of another
// type is skipped. False when the value is not in the file.
template <typename Rational>
bool CExifData::ReadRational(const IFDEntry& entry, BinaryFileReader& file, Rational& target, uint64_t tiff_base) const
{
    using Part = decltype(target.numerator);
    const uint16_t type = std::is_signed_v<Part> ? kSignedRational : kRational;
    if (entry.type != type)
        return true;
    unsigned char bytes[8];
    if (!file.Seek(tiff_base + entry.value) || !file.Read(bytes, sizeof bytes))
        return false;
    target.numerator = static_cast<Part>(Decode32(bytes));
    target.denominator = static_cast<Part>(Decode32(bytes + 4));
    return true;
}

// An ASCII value of up to 4 bytes stands in the entry itself, a longer one at its offset.
// An offset outside the file leaves the text as it was; a text that the file does not
// hold whole drops it.
void CExifData::ReadText(const IFDEntry& entry, BinaryFileReader& file, std::optional<wxString>& target,
                         uint64_t tiff_base) const
{
    if (entry.type != kAscii)
        return;
    if (entry.count <= sizeof entry.value_bytes)
    {
        target = ExifText(entry.value_bytes, entry.count);
        return;
    }
    if (!file.Seek(tiff_base + entry.value))
        return;
    if (entry.count > kMaxTextLength || entry.count > file.Left())
    {
        target.reset();
        return;
    }
    std::vector<char> bytes(entry.count);
    if (file.Read(bytes.data(), bytes.size()))
        target = ExifText(bytes.data(), bytes.size());
    else
        target.reset();
}
