/*
 * Builds a seven-line text summary of a photo's EXIF record. The document's GetExifText hands its
 * own record, which may be null, to the free function ExifSummaryText. That function starts every
 * field at "N/A" and replaces only the fields the record knows. It then joins the fields into one
 * UTF-8 string.
 */
#include "document/image_document.h"

#include "document/exif_data.h"
#include "platform/c_format.h"

#include <string>

wxString CImageDocument::GetExifText() const
{
    return ExifSummaryText(mp_exif.get());
}

// A null record leaves all seven fields at "N/A".
wxString ExifSummaryText(const CExifData* exif)
{
    std::string make = "N/A";
    std::string model = "N/A";
    std::string focal_length = "N/A";
    std::string exposure = "N/A";
    std::string f_number = "N/A";
    std::string iso = "N/A";
    std::string sensor_width = "N/A";
    if (exif)
    {
        const CExifData& x = *exif;
        if (x.m_make)
            make = x.m_make->utf8_string();
        if (x.m_model)
            model = x.m_model->utf8_string();
        if (x.m_focal_length.IsKnown())
            focal_length = FormatC("%.1f mm", x.m_focal_length.Quotient());
        // The 35mm figure is appended even when the focal length itself is unknown: an unknown
        // length with 50 here gives "N/A (50 in 35mm)".
        if (x.m_focal_length_35mm != 0)
            focal_length += FormatC(" (%d in 35mm)", x.m_focal_length_35mm);
        // Times with numerator 1 print as a fraction, so 1/250 gives "1/250 s". Any other time
        // prints as a decimal quotient, so 2/1 gives "2.000000 s".
        if (x.m_exposure_time.IsKnown())
            exposure = x.m_exposure_time.numerator == 1
                           ? FormatC("%d/%d s", static_cast<int>(x.m_exposure_time.numerator),
                                     static_cast<int>(x.m_exposure_time.denominator))
                           : FormatC("%f s", x.m_exposure_time.Quotient());
        if (x.m_f_number.IsKnown())
            f_number = FormatC("%.1f", x.m_f_number.Quotient());
        if (x.m_iso != 0)
            iso = FormatC("%.d", x.m_iso);
        const double width = x.GetSensorWidth();
        // "%.f" rounds to whole millimetres: 23.6 prints as "24".
        if (width != 0)
            sensor_width = FormatC("%.f", width);
    }
    return wxString::FromUTF8(FormatC("Make: %s\nModel: %s\nFL: %s\nExposure: %s\nF-number: %s\nISO speed: %s\n"
                                      "Sensor width: %s mm",
                                      make.c_str(), model.c_str(), focal_length.c_str(), exposure.c_str(),
                                      f_number.c_str(), iso.c_str(), sensor_width.c_str()));
}
