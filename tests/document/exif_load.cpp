/*
 * Test helpers for the EXIF reader: one writes bytes to a file and loads them through
 * CExifData::Load, the other flattens a record into a single line so whole records compare as
 * strings.
 */
#include "exif_load.h"

#include "support/scratch_folder.h"

#include <sstream>

CExifData LoadExifFrom(const std::string& bytes, const std::string& file_name)
{
    // Static, so one scratch folder serves every call, and calls with the same file name overwrite
    // one file.
    static const testsupport::ScratchFolder scratch;
    const std::string path = scratch.Path(file_name);
    testsupport::WriteBytes(path, bytes);
    CExifData exif;
    exif.Load(wxString::FromUTF8(path));
    return exif;
}

namespace
{

std::string Text(const std::optional<wxString>& text)
{
    // Present texts are quoted UTF-8, so an empty string still differs from an absent one.
    return text ? "\"" + text->utf8_string() + "\"" : "-";
}

template <typename Rational>
std::string Ratio(const Rational& r)
{
    return std::to_string(r.numerator) + "/" + std::to_string(r.denominator);
}

} // namespace

// Ratios print as stored, without reducing, in the field order kCameraDescription uses.
std::string Describe(const CExifData& exif)
{
    std::ostringstream out;
    out << "make=" << Text(exif.m_make) << " model=" << Text(exif.m_model)
        << " exposure=" << Ratio(exif.m_exposure_time) << " shutter=" << Ratio(exif.m_shutter_speed)
        << " aperture=" << Ratio(exif.m_aperture) << " f=" << Ratio(exif.m_f_number)
        << " focal=" << Ratio(exif.m_focal_length) << " focal35=" << exif.m_focal_length_35mm
        << " fpx=" << Ratio(exif.m_focal_plane_x_res) << " unit=" << exif.m_focal_plane_res_unit
        << " distance=" << Ratio(exif.m_subject_distance) << " iso=" << exif.m_iso << " pixels=" << exif.m_pixel_x
        << "x" << exif.m_pixel_y << " res=" << Ratio(exif.m_x_resolution) << "," << Ratio(exif.m_y_resolution);
    return out.str();
}
