#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

class BinaryFileReader;

struct ExifRational
{
    uint32_t numerator = 0;
    uint32_t denominator = 0;

    // Both parts non-zero: the file gives the value.
    bool IsKnown() const { return numerator != 0 && denominator != 0; }
    // The value in single precision.
    float Quotient() const { return static_cast<float>(numerator) / static_cast<float>(denominator); }
};

struct ExifSignedRational
{
    int32_t numerator = 0;
    int32_t denominator = 0;
};

// The camera data of a JPEG file, from the EXIF block directly after the start of
// image (or after one 16-byte JFIF segment). Whatever cannot be read stays 0 or absent.
class CExifData
{
public:
    // Reads the file into the record; reports nothing.
    void Load(const wxString& path);
    // Drops the texts.
    void Clear();
    // Sensor width in millimetres from the focal-plane resolution, else from the two focal
    // lengths; 0 when it cannot be derived.
    double GetSensorWidth() const;

    std::optional<wxString> m_make;      // tag 271
    std::optional<wxString> m_model;     // tag 272
    ExifRational m_exposure_time;        // tag 33434, sub-second times as 1/n
    ExifSignedRational m_shutter_speed;  // tag 37377
    ExifRational m_aperture;             // tag 37378
    ExifRational m_f_number;             // tag 33437
    ExifRational m_focal_length;         // tag 37386, millimetres
    uint16_t m_focal_length_35mm = 0;    // tag 41989
    ExifRational m_focal_plane_x_res;    // tag 41486, pixels per unit
    uint16_t m_focal_plane_res_unit = 0; // tag 41488: 2 inch, 3 centimetre
    ExifRational m_subject_distance;     // tag 37382
    uint16_t m_iso = 0;                  // tag 34855
    uint32_t m_pixel_x = 0;              // tag 40962
    uint32_t m_pixel_y = 0;              // tag 40963
    ExifRational m_x_resolution;         // tag 282
    ExifRational m_y_resolution;         // tag 283
    bool m_swap = false;                 // the block is big-endian

private:
    struct IFDEntry
    {
        uint16_t tag;
        uint16_t type;
        uint32_t count;
        uint32_t value;      // the value itself or an offset from the TIFF base
        char value_bytes[4]; // the value field as it stands in the file
    };

    // What the walk over one IFD found out about the pointer to the Exif IFD.
    struct IFDWalk
    {
        bool read_error = false;
        std::optional<uint32_t> exif_pointer;
    };

    uint16_t Decode16(const unsigned char* bytes) const;
    uint32_t Decode32(const unsigned char* bytes) const;
    // The entry count at the file's position, then that many entries.
    std::optional<std::vector<IFDEntry>> ReadIFD(BinaryFileReader& file) const;
    std::optional<std::vector<IFDEntry>> ReadIFDEntries(uint16_t count, BinaryFileReader& file) const;
    IFDWalk ParseIFD(const std::vector<IFDEntry>& entries, BinaryFileReader& file, uint64_t tiff_base);
    template <typename Rational>
    bool ReadRational(const IFDEntry& entry, BinaryFileReader& file, Rational& target, uint64_t tiff_base) const;
    void ReadText(const IFDEntry& entry, BinaryFileReader& file, std::optional<wxString>& target,
                  uint64_t tiff_base) const;
};
