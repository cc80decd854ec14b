/*
 * Builds JPEG bytes holding EXIF blocks with the fixture helpers, loads them into CExifData
 * through LoadExifFrom, and usually compares the record as the one-line text Describe gives. The
 * tests cover both byte orders, a JFIF segment in front of the block, and entries of unexpected
 * types, duplicate tags, and counts, offsets and pointers outside the file, each time checking
 * which fields are kept, dropped or left empty. Parameterised suites cover how exposure times
 * become 1/n and which rule GetSensorWidth uses. kEmpty, the text of a default record, is what
 * each unreadable file must give.
 */
#include "document/exif_data.h"

#include "exif_fixture.h"
#include "exif_load.h"

#include <gtest/gtest.h>

namespace
{

// Taken from a default-constructed record, so each "empty" check compares against whatever a fresh
// record describes.
const std::string kEmpty = Describe(CExifData());

// The parameter is the block's big-endian flag: false builds a little-endian block, true a
// big-endian one.
class ByteOrderTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(ByteOrderTest, ReadsEveryTagOfBothIFDs)
{
    const CExifData exif = LoadExifFrom(CameraBlock(GetParam()).Jpeg());
    EXPECT_EQ(Describe(exif), kCameraDescription);
    // m_swap comes out equal to the big-endian flag of the block that was read.
    EXPECT_EQ(exif.m_swap, GetParam());
}

TEST_P(ByteOrderTest, ShortTextsStandInTheEntryInFileOrder)
{
    ExifBlock block;
    block.big_endian = GetParam();
    // The make's four bytes fit in the entry's own value field; the model's seven do not. The zero
    // inside the model ends its text after "Can".
    block.ifd0 = {Ascii(kMake, std::string("Abc\0", 4)), Ascii(kModel, std::string("Can\0on\0", 7))};
    const CExifData exif = LoadExifFrom(block.Jpeg());
    EXPECT_EQ(exif.m_make, wxString("Abc"));
    EXPECT_EQ(exif.m_model, wxString("Can")) << "a text ends at its first zero byte";
}

// Names the two instances after the byte order instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(LittleAndBigEndian, ByteOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BigEndian" : "LittleEndian"; });

TEST(ExifData, ReadsAfterAPlainJfifSegmentOnly)
{
    ExifBlock block = CameraBlock(false);
    // A plain JFIF segment in front of the EXIF block is stepped over, and the full camera
    // description is read.
    block.jfif = JfifSegment::Plain;
    EXPECT_EQ(Describe(LoadExifFrom(block.Jpeg())), kCameraDescription);
    // A JFIF segment longer than 16 bytes (here with a thumbnail) hides the EXIF block.
    block.jfif = JfifSegment::WithThumbnail;
    EXPECT_EQ(Describe(LoadExifFrom(block.Jpeg())), kEmpty);
}

// Files that hold no EXIF block where the reader looks for one give an empty record.
TEST(ExifData, FilesWithoutAReadableBlockGiveAnEmptyRecord)
{
    const ExifBlock camera = CameraBlock(false);
    const std::string jpeg = camera.Jpeg();
    // TiffStart is where the TIFF header begins. The six bytes before it are "Exif" followed by
    // two zero bytes, and the "not Exif" and "no zero after Exif" cases change exactly those.
    // "header cut short" keeps 6 of the header's 8 bytes.
    const size_t tiff = camera.TiffStart();
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"no start of image", "GIF89a" + jpeg.substr(6)},
        {"another segment first", jpeg.substr(0, 2) + "\xFF\xDB" + jpeg.substr(4)},
        {"not Exif", jpeg.substr(0, tiff - 6) + "Exig" + jpeg.substr(tiff - 2)},
        {"no zero after Exif", jpeg.substr(0, tiff - 1) + "x" + jpeg.substr(tiff)},
        {"header cut short", jpeg.substr(0, tiff + 6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(LoadExifFrom(c.bytes)), kEmpty) << c.what;

    ExifBlock moved = CameraBlock(false);
    moved.ifd0_offset = 10;
    EXPECT_EQ(Describe(LoadExifFrom(moved.Jpeg())), kEmpty) << "IFD0 must start right after the header";

    CExifData missing;
    // A missing file gives the empty record and throws nothing.
    missing.Load("/nonexistent/folder/image.jpg");
    EXPECT_EQ(Describe(missing), kEmpty);
}

TEST(ExifData, WithoutAnExifPointerOnlyIFD0IsRead)
{
    ExifBlock block = CameraBlock(true);
    block.exif_ifd.clear();
    // Without the Exif IFD only IFD0's two texts and two resolutions are filled, and every other
    // field stays zero.
    EXPECT_EQ(Describe(LoadExifFrom(block.Jpeg())), "make=\"Canon\" model=\"EOS 5D Mark IV\" exposure=0/0 shutter=0/0 "
                                                    "aperture=0/0 f=0/0 focal=0/0 focal35=0 fpx=0/0 unit=0 "
                                                    "distance=0/0 iso=0 pixels=0x0 res=72/1,300/1");
}

TEST(ExifData, TextsAreUtf8WhenValidElseLatin1)
{
    ExifBlock block;
    // "ç" is valid UTF-8 and is taken as such. A lone 0xC9 byte is not valid UTF-8, so that text
    // is read as Latin-1, where 0xC9 is É, stored as C3 89 in UTF-8.
    block.ifd0 = {Ascii(kMake, "Fran\xC3\xA7oise"), Ascii(kModel, std::string("\xC9"
                                                                              "cran 35\0",
                                                                              9))};
    const CExifData exif = LoadExifFrom(block.Jpeg());
    EXPECT_EQ(exif.m_make, wxString::FromUTF8("Fran\xC3\xA7oise"));
    EXPECT_EQ(exif.m_model, wxString::FromUTF8("\xC3\x89"
                                               "cran 35"));
}

TEST(ExifData, OnlyTheExpectedTypesAreTaken)
{
    ExifBlock block;
    ExifEntry undefined_make = Ascii(kMake, "Leica");
    // Type 7 is the TIFF UNDEFINED type, so this make is not taken as text, while the ASCII model
    // still is.
    undefined_make.type = 7;
    block.ifd0 = {undefined_make, Ascii(kModel, "M")};
    // Exposure time and f-number given as LONG, and shutter speed built by Rational, are all left
    // at zero. ISO and pixel width are accepted as LONG or SHORT.
    block.exif_ifd = {Long(kExposureTime, 3), Rational(kShutterSpeed, 7, 1), Long(kFNumber, 8), Long(kISO, 200),
                      Short(kPixelX, 640)};
    const CExifData exif = LoadExifFrom(block.Jpeg());
    EXPECT_FALSE(exif.m_make.has_value());
    EXPECT_EQ(exif.m_model, wxString("M"));
    EXPECT_EQ(exif.m_exposure_time.denominator, 0u);
    EXPECT_EQ(exif.m_shutter_speed.denominator, 0) << "shutter speed is taken only as a signed rational";
    EXPECT_EQ(exif.m_f_number.denominator, 0u);
    // Numbers are taken whatever their type.
    EXPECT_EQ(exif.m_iso, 200);
    EXPECT_EQ(exif.m_pixel_x, 640u);
}

TEST(ExifData, ALaterEntryReplacesAnEarlierOne)
{
    ExifBlock block;
    // Duplicate tags are not rejected. Each entry overwrites the field, so the last one in file
    // order wins.
    block.ifd0 = {Ascii(kMake, "Sony"), Ascii(kMake, "Pentax")};
    block.exif_ifd = {Short(kISO, 100), Short(kISO, 400)};
    const CExifData exif = LoadExifFrom(block.Jpeg());
    EXPECT_EQ(exif.m_make, wxString("Pentax"));
    EXPECT_EQ(exif.m_iso, 400);
}

// Damaged or hostile files: counts and offsets that point outside the file.
TEST(ExifData, TextsTheFileDoesNotHoldAreDropped)
{
    ExifBlock block;
    ExifEntry too_long = Ascii(kModel, "Olympus");
    too_long.count = 100000; // more than the file holds after the offset
    ExifEntry outside = Ascii(kMake, "Ricoh");
    outside.offset = 0xFFFFFF00u;
    block.ifd0 = {Ascii(kMake, "Fujifilm"), Ascii(kModel, "X-T5"), too_long, outside, Rational(kXResolution, 72, 1)};
    const CExifData exif = LoadExifFrom(block.Jpeg());
    EXPECT_FALSE(exif.m_model.has_value()) << "a short read drops the text";
    EXPECT_EQ(exif.m_make, wxString("Fujifilm")) << "an offset outside the file leaves the text as it was";
    EXPECT_EQ(exif.m_x_resolution.numerator, 72u) << "the walk goes on";

    // A text longer than 65535 bytes is not read even when the file holds it.
    ExifBlock huge;
    // Unlike an offset outside the file, the 70000-byte make drops the field entirely, so the
    // earlier "Kodak" is lost too.
    huge.ifd0 = {Ascii(kMake, "Kodak"), Ascii(kMake, std::string(70000, 'K'))};
    EXPECT_FALSE(LoadExifFrom(huge.Jpeg()).m_make.has_value());
}

TEST(ExifData, ARationalOutsideTheFileEndsTheWalk)
{
    ExifBlock block = CameraBlock(false);
    ExifEntry outside = Rational(kXResolution, 1, 1);
    // This offset puts the rational's eight bytes far past the end of the file.
    outside.offset = 0x7FFFFFF0u;
    block.ifd0 = {Ascii(kMake, "Canon"), outside, Ascii(kModel, "EOS R")};
    const CExifData exif = LoadExifFrom(block.Jpeg());
    EXPECT_EQ(exif.m_make, wxString("Canon")) << "what was read before stays";
    EXPECT_FALSE(exif.m_model.has_value()) << "nothing after the failed read";
    EXPECT_EQ(exif.m_pixel_x, 0u) << "the Exif IFD is not read";
}

TEST(ExifData, CountsAndPointersOutsideTheFileStopTheReading)
{
    // IFD0 claims 65535 entries.
    const ExifBlock camera = CameraBlock(false);
    std::string jpeg = camera.Jpeg();
    // The two bytes 8 and 9 after the TIFF start hold IFD0's entry count. At 0xFFFF it claims
    // 65535 twelve-byte entries, far more than the file holds, and not even the make is read.
    jpeg[camera.TiffStart() + 8] = '\xFF';
    jpeg[camera.TiffStart() + 9] = '\xFF';
    EXPECT_EQ(Describe(LoadExifFrom(jpeg)), kEmpty);

    ExifBlock far = CameraBlock(true);
    // An Exif pointer past the end of the file keeps IFD0's fields but reads nothing from the Exif
    // IFD.
    far.exif_pointer = 0xFFFFFFF0u;
    const CExifData exif = LoadExifFrom(far.Jpeg());
    EXPECT_EQ(exif.m_make, wxString("Canon"));
    EXPECT_EQ(exif.m_pixel_x, 0u);
}

TEST(ExifData, AnExifIFDPointingBackIsReadOnce)
{
    ExifBlock block = CameraBlock(false);
    // A pointer inside the Exif IFD that leads back to IFD0 leaves the description unchanged, and
    // the load still ends.
    block.exif_ifd.push_back(Long(kExifIFDPointer, 8)); // back to IFD0
    EXPECT_EQ(Describe(LoadExifFrom(block.Jpeg())), kCameraDescription);
    // With the pointer at 8, IFD0 is its own Exif IFD. The load must still end, and the make is
    // read.
    block.exif_pointer = 8; // IFD0 names itself as the Exif IFD
    EXPECT_EQ(LoadExifFrom(block.Jpeg()).m_make, wxString("Canon"));
}

TEST(ExifData, PathsAreUtf8)
{
    // A file name with non-ASCII letters loads the same full description.
    EXPECT_EQ(Describe(LoadExifFrom(CameraBlock(false).Jpeg(), "caméra ÉTÉ.jpg")), kCameraDescription);
}

TEST(ExifData, ClearDropsTheTexts)
{
    CExifData exif = LoadExifFrom(CameraBlock(false).Jpeg());
    exif.Clear();
    EXPECT_FALSE(exif.m_make.has_value());
    EXPECT_FALSE(exif.m_model.has_value());
    // Clear resets only the two texts; numbers such as ISO 51200 stay.
    EXPECT_EQ(exif.m_iso, 51200);
}

TEST(ExifData, LoadingAgainStartsFromAnEmptyRecord)
{
    CExifData exif = LoadExifFrom(CameraBlock(true).Jpeg());
    // A failed second load still resets the whole record, including the m_swap set by the first,
    // big-endian load.
    exif.Load(wxString::FromUTF8("/nonexistent/image.jpg"));
    EXPECT_EQ(Describe(exif), kEmpty);
    EXPECT_FALSE(exif.m_swap);
}

// Exposure times as stored, and as the record keeps them.
struct ExposureCase
{
    uint32_t numerator, denominator;
    uint32_t kept_numerator, kept_denominator;
};

void PrintTo(const ExposureCase& c, std::ostream* os)
{
    *os << c.numerator << "/" << c.denominator;
}

class ExposureTest : public ::testing::TestWithParam<ExposureCase>
{
};

TEST_P(ExposureTest, SubSecondTimesBecomeOneOverN)
{
    const ExposureCase c = GetParam();
    ExifBlock block;
    // For 10/2500, 250 + 0.5 truncates to 250 and is kept as 1/250. For 2/5, 2.5 + 0.5 gives 1/3.
    // Longer times, where denominator / numerator is below 1, and the 0/1 case stay as read.
    block.exif_ifd = {Rational(kExposureTime, c.numerator, c.denominator)};
    const CExifData exif = LoadExifFrom(block.Jpeg());
    EXPECT_EQ(exif.m_exposure_time.numerator, c.kept_numerator);
    EXPECT_EQ(exif.m_exposure_time.denominator, c.kept_denominator);
}

// n = trunc(denominator / numerator + 0.5) when that quotient is at least 1.
INSTANTIATE_TEST_SUITE_P(Exposures, ExposureTest,
                         ::testing::Values(ExposureCase{1, 250, 1, 250},   // already 1/n
                                           ExposureCase{10, 2500, 1, 250}, // 250
                                           ExposureCase{10, 1250, 1, 125}, // 125
                                           ExposureCase{3, 10, 1, 3},      // 3.33
                                           ExposureCase{2, 5, 1, 3},       // 2.5 rounds up
                                           ExposureCase{2, 2, 1, 1},       // exactly 1 s
                                           ExposureCase{0, 1, 0, 1},       // no time given
                                           ExposureCase{2, 1, 2, 1},       // 2 s stays
                                           ExposureCase{5, 2, 5, 2},       // 2.5 s stays
                                           ExposureCase{10, 4, 10, 4},     // 2.5 s stays
                                           ExposureCase{5, 1, 5, 1},       // 5 s stays
                                           ExposureCase{30, 0, 30, 0}));   // damaged: kept as read

// Sensor width from the focal-plane resolution when it and the pixel width are known,
// else from the focal length and its 35 mm equivalent (36 mm wide frame).
struct SensorCase
{
    const char* what;
    ExifRational focal_plane_x_res;
    // Unit 2 is inches and unit 3 centimetres, as the cases show. Any other unit gives no width
    // from the focal-plane resolution.
    uint16_t unit;
    uint32_t pixel_x;
    ExifRational focal_length;
    uint16_t focal_length_35mm;
    // The expected sensor width in millimetres.
    double width;
};

void PrintTo(const SensorCase& c, std::ostream* os)
{
    *os << c.what;
}

class SensorWidthTest : public ::testing::TestWithParam<SensorCase>
{
};

TEST_P(SensorWidthTest, FollowsTheFirstRuleThatApplies)
{
    const SensorCase c = GetParam();
    CExifData exif;
    exif.m_focal_plane_x_res = c.focal_plane_x_res;
    exif.m_focal_plane_res_unit = c.unit;
    exif.m_pixel_x = c.pixel_x;
    exif.m_focal_length = c.focal_length;
    exif.m_focal_length_35mm = c.focal_length_35mm;
    // Single-precision steps: within a few float ulps of the exact width.
    EXPECT_NEAR(exif.GetSensorWidth(), c.width, 1e-5);
}

// The "other unit" case gives 0 even though a focal length and a 35 mm equivalent are present, so
// a resolution with an unknown unit does not fall back to the 35 mm rule. The "35 mm" case has no
// focal-plane resolution and gives 50 / 75 × 36 = 24 mm.
INSTANTIATE_TEST_SUITE_P(
    Rules, SensorWidthTest,
    ::testing::Values(SensorCase{"inches", {4000, 1}, 2, 6000, {50, 1}, 75, 38.1}, // 6000 / (4000 / 25.4)
                      SensorCase{"centimetres", {4000, 1}, 3, 6000, {}, 0, 15.0},  // 6000 / (4000 / 10)
                      SensorCase{"fractional", {8000, 3}, 2, 4000, {}, 0, 38.1},   // 4000 / (2666.67 / 25.4)
                      SensorCase{"other unit", {4000, 1}, 4, 6000, {50, 1}, 75, 0.0},
                      SensorCase{"35 mm", {}, 2, 6000, {50, 1}, 75, 24.0},              // 50 / 75 * 36
                      SensorCase{"no pixel width", {4000, 1}, 2, 0, {45, 2}, 45, 18.0}, // 22.5 / 45 * 36
                      SensorCase{"zero denominator", {4000, 0}, 2, 6000, {50, 0}, 75, 0.0},
                      SensorCase{"nothing", {}, 0, 0, {}, 0, 0.0}));

} // namespace
