// The EXIF summary of a document.
#include "document/image_document.h"

#include "document/exif_data.h"

#include <gtest/gtest.h>

namespace
{

// A fresh document with only its EXIF pointer set; nullptr gives a document with no record.
std::string Summary(const std::shared_ptr<const CExifData>& exif)
{
    CImageDocument doc;
    doc.mp_exif = exif;
    return doc.GetExifText().utf8_string();
}

} // namespace

TEST(ExifSummary, ShowsNAForWhatIsUnknown)
{
    // A null pointer and a default record must both give N/A for every value, including the
    // derived sensor width.
    const char* const unknown = "Make: N/A\nModel: N/A\nFL: N/A\nExposure: N/A\nF-number: N/A\nISO speed: N/A\n"
                                "Sensor width: N/A mm";
    EXPECT_EQ(Summary(nullptr), unknown); // a video document has no EXIF record
    EXPECT_EQ(Summary(std::make_shared<CExifData>()), unknown);
}

TEST(ExifSummary, FormatsEachValue)
{
    // Each record is built in an immediately invoked lambda so the case table can stay const.
    const struct
    {
        const char* what;
        CExifData exif;
        const char* expected;
    } cases[] = {
        // Sensor width from the focal lengths: 50 / 75 x 36 = 24 mm.
        {"a camera's record",
         [] {
             CExifData x;
             x.m_make = wxString("Canon");
             // An e with an acute accent as UTF-8 bytes; the expected text checks that it comes
             // back unchanged.
             x.m_model = wxString::FromUTF8("EOS \xC3\xA9");
             x.m_focal_length = {50, 1};
             x.m_focal_length_35mm = 75;
             x.m_exposure_time = {1, 125};
             x.m_f_number = {56, 10};
             x.m_iso = 100;
             return x;
         }(),
         "Make: Canon\nModel: EOS \xC3\xA9\nFL: 50.0 mm (75 in 35mm)\nExposure: 1/125 s\nF-number: 5.6\n"
         "ISO speed: 100\nSensor width: 24 mm"},
        // 6000 pixels at 4000 per inch: 6000 / 4000 x 25.4 = 38.1, written whole.
        {"a long exposure, the 35 mm length alone and the focal plane's resolution",
         [] {
             CExifData x;
             x.m_focal_length_35mm = 28;
             x.m_exposure_time = {5, 1};
             // A zero denominator must show the F-number as N/A and not as a division result.
             x.m_f_number = {8, 0};
             x.m_pixel_x = 6000;
             x.m_focal_plane_x_res = {4000, 1};
             x.m_focal_plane_res_unit = 2;
             return x;
         }(),
         "Make: N/A\nModel: N/A\nFL: N/A (28 in 35mm)\nExposure: 5.000000 s\nF-number: N/A\nISO speed: N/A\n"
         "Sensor width: 38 mm"},
        // 35 / 2 in single precision: 17.5 mm; 0.3 s written with six decimals.
        {"fractions",
         [] {
             CExifData x;
             x.m_focal_length = {35, 2};
             x.m_exposure_time = {3, 10};
             x.m_f_number = {28, 10};
             // The ISO is expected back as the plain integer 65535.
             x.m_iso = 65535;
             return x;
         }(),
         "Make: N/A\nModel: N/A\nFL: 17.5 mm\nExposure: 0.300000 s\nF-number: 2.8\nISO speed: 65535\n"
         "Sensor width: N/A mm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Summary(std::make_shared<CExifData>(c.exif)), c.expected) << c.what;
}
