// Results rows: every field of a row filled from a measured ROI, with and without EXIF data.
#include "document/results_row.h"

#include "document/exif_data.h"
#include "document/image_document.h"
#include "document/video_document.h"
#include "support/document/edge_document.h"
#include "engine/color_convert.h"
#include "hand_made_roi.h"
#include "support/clips_test.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

void ExpectTriple(const RGBTriple& actual, const RGBTriple& expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-9) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-9) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-9) << what;
}

// An edge record of the box from (left, top) to (right, bottom), inclusive.
EdgeGlobalData Box(int left, int top, int right, int bottom)
{
    EdgeGlobalData e{};
    e.m_left = left;
    e.m_top = top;
    e.m_right = right;
    e.m_bottom = bottom;
    return e;
}

std::shared_ptr<const CExifData> CameraExif()
{
    auto x = std::make_shared<CExifData>();
    x->m_make = wxString("Canon");
    x->m_model = wxString::FromUTF8("EOS \xC3\xA9");
    x->m_f_number = {56, 10};
    x->m_exposure_time = {1, 125};
    x->m_focal_length = {50, 1};
    x->m_iso = 200;
    x->m_pixel_x = 6000;
    x->m_pixel_y = 4000;
    return x;
}

// The hand-made ROI of a 50 x 30 box at (10, 20), measured at level 30, frequency 0.1 and
// rise level 20, with noise shadows 1, 2, 3 and highlights 4, 5, 6.
ROIData MeasuredROI(std::shared_ptr<const CExifData> exif)
{
    EdgeGlobalData e = Box(10, 20, 59, 49);
    e.m_center_dist_rel = 0.3;
    e.m_angle = 4.5f;
    ROIData roi = HandMadeROI(e, std::move(exif));
    auto c = std::make_unique<CChromaticData>(*roi.mp_chromatic);
    c->m_ca_area = 0.123456789;
    c->m_lsf_moment = {0.1, 0.2, 0.3};
    roi.mp_chromatic = std::move(c);
    roi.m_mtf_level = 30;
    roi.m_freq = 0.1;
    roi.m_rise_level = 20;
    roi.m_noise.m_noise_sh = {1, 2, 3};
    roi.m_noise.m_noise_hi = {4, 5, 6};
    return roi;
}

// Rec. 709 luminance weights for the luminance columns; the old ones come back afterwards.
class ResultsRow : public testing::Test
{
protected:
    ScopedValue<float> weight_r{g_luma_weight_r, 0.2126f};
    ScopedValue<float> weight_g{g_luma_weight_g, 0.7152f};
    ScopedValue<float> weight_b{g_luma_weight_b, 0.0722f};
    ScopedValue<const icolor_convert*> channel{CImageDocument::m_channel, &g_icolor_y};
    ScopedValue<int> level{CImageDocument::m_level, 50}; // the ROI's own level counts, not this
    const double wr = g_luma_weight_r;
    const double wg = g_luma_weight_g;
    const double wb = g_luma_weight_b;
};

} // namespace

// The hand-made curves' figures (see hand_made_roi.h); H = 4000, the image's height.
TEST_F(ResultsRow, HoldsEveryFigureOfTheROI)
{
    ResultRecord row;
    FillMeasurementRecord("a.jpg", MeasuredROI(CameraExif()), wxSize(6000, 4000), row);

    EXPECT_EQ(row.m_name, "a.jpg");
    EXPECT_EQ(row.m_extra, "");
    EXPECT_EQ(row.m_make, "Canon");
    EXPECT_EQ(row.m_model, "EOS \xC3\xA9");
    EXPECT_EQ(row.m_f_number, 5.6f);
    EXPECT_EQ(row.m_exposure_den, 125);
    EXPECT_EQ(row.m_focal_length, 50.0f);
    EXPECT_EQ(row.m_iso, 200);
    EXPECT_EQ(row.m_width, 6000u);
    EXPECT_EQ(row.m_height, 4000u);
    EXPECT_EQ(row.m_channel, 3);
    EXPECT_EQ(row.m_left, 10);
    EXPECT_EQ(row.m_top, 20);
    EXPECT_EQ(row.m_box_w, 50);
    EXPECT_EQ(row.m_box_h, 30);
    EXPECT_EQ(row.m_dist_center, 0.3);
    EXPECT_EQ(row.m_angle, 4.5);
    EXPECT_EQ(row.m_ca, static_cast<double>(0.123456789f)); // held at single precision
    ExpectTriple(row.m_lsf_moment, {0.1, 0.2, 0.3}, "LSF moments");

    // Noise: the luminance of the triples, and the triples themselves.
    EXPECT_NEAR(row.m_noise_sh, wr * 1 + wg * 2 + wb * 3, 1e-12);
    EXPECT_NEAR(row.m_noise_hi, wr * 4 + wg * 5 + wb * 6, 1e-12);
    ExpectTriple(row.m_noise_sh_rgb, {1, 2, 3}, "shadow noise");
    ExpectTriple(row.m_noise_hi_rgb, {4, 5, 6}, "highlight noise");

    // Nyquist: bin trunc(399 x 0.5) = 199 holds 1 - 199/400, 1 - 199/200 and 0.
    ExpectTriple(row.m_mtf_nyq_rgb, {50.25, 0.5, 0}, "MTF at Nyquist");
    EXPECT_NEAR(row.m_mtf_nyq, 100 * (wr * 0.5025 + wg * 0.005), 1e-9);
    // 0.1 c/p: bin trunc(399 x 0.1) = 39 holds 1 - 39/400, 0.7351 and 1 - 39/100.
    EXPECT_EQ(row.m_freq, 0.1);
    ExpectTriple(row.m_mtf_at_freq_rgb, {90.25, 73.51, 61}, "MTF at 0.1 c/p");
    EXPECT_NEAR(row.m_mtf_at_freq, 100 * (wr * 0.9025 + wg * 0.7351 + wb * 0.61), 1e-9);

    // Luminance MTF beyond bin 100 (blue is 0 there): wr + wg - k (wr/400 + wg/200), linear
    // between bins; it falls to a level l at bin (wr + wg - l) / (wr/400 + wg/200).
    const auto luminance_frequency = [&](double l) { return (wr + wg - l) / (wr / 400 + wg / 200) / 400; };
    ExpectTriple(row.m_mtf50_rgb, {0.5, 0.25, 0.125}, "MTF50");
    ExpectTriple(row.m_mtf50_lph_rgb, {4000, 2000, 1000}, "MTF50 in LPH"); // x 4000 x 2
    EXPECT_NEAR(row.m_mtf50, luminance_frequency(0.5), 1e-9);
    EXPECT_NEAR(row.m_mtf50_lph, row.m_mtf50 * 8000, 1e-9);
    // Level 30: red 1 - k/400 = 0.3 at 0.7 c/p, green at 0.35, blue at 0.175.
    EXPECT_EQ(row.m_mtf_level, 30);
    ExpectTriple(row.m_mtfl_rgb, {0.7, 0.35, 0.175}, "MTF30");
    ExpectTriple(row.m_mtfl_lph_rgb, {5600, 2800, 1400}, "MTF30 in LPH");
    EXPECT_NEAR(row.m_mtfl, luminance_frequency(0.3), 1e-9);
    EXPECT_NEAR(row.m_mtfl_lph, row.m_mtfl * 8000, 1e-9);

    // Luminance ESF for 1 <= |x| <= 2 (blue clipped): 0.5 (wr + wg) + wb [x > 0] + x s with
    // s = wr/8 + wg/4, so the rise from l to 1 - l is (1 - 2 l - wb) / s.
    const double s = wr / 8 + wg / 4;
    ExpectTriple(row.m_rise_rgb, {6.4, 3.2, 1.6}, "10-90 % rise");
    ExpectTriple(row.m_rise_ph_rgb, {4000 / 6.4, 4000 / 3.2, 4000 / 1.6}, "10-90 % rise in PH");
    EXPECT_NEAR(row.m_rise, (0.8 - wb) / s, 1e-9);
    EXPECT_NEAR(row.m_rise_ph, 4000 / row.m_rise, 1e-9);
    EXPECT_EQ(row.m_rise_level, 20);
    ExpectTriple(row.m_urise_rgb, {4.8, 2.4, 1.2}, "20-80 % rise");
    ExpectTriple(row.m_urise_ph_rgb, {4000 / 4.8, 4000 / 2.4, 4000 / 1.2}, "20-80 % rise in PH");
    EXPECT_NEAR(row.m_urise, (0.6 - wb) / s, 1e-9);
    EXPECT_NEAR(row.m_urise_ph, 4000 / row.m_urise, 1e-9);

    // Box centre (35, 35) in the first third of 6000 x 4000.
    EXPECT_EQ(row.m_hpos, -1);
    EXPECT_EQ(row.m_vpos, -1);
}

TEST_F(ResultsRow, WithTheGreenChannelOnlyTheSingleNoiseValuesFollowIt)
{
    ResultRecord luminance, green;
    FillMeasurementRecord("a.jpg", MeasuredROI(CameraExif()), wxSize(), luminance);
    const ScopedValue<const icolor_convert*> shown(CImageDocument::m_channel, &g_icolor_g);
    FillMeasurementRecord("a.jpg", MeasuredROI(CameraExif()), wxSize(), green);
    EXPECT_EQ(green.m_channel, 1);
    EXPECT_EQ(green.m_noise_sh, 2);
    EXPECT_EQ(green.m_noise_hi, 5);
    EXPECT_EQ(green.m_mtf50, luminance.m_mtf50);
    EXPECT_EQ(green.m_mtf_nyq, luminance.m_mtf_nyq);
    EXPECT_EQ(green.m_rise, luminance.m_rise);
}

// A video frame's ROI has no EXIF record: the frame's size and no camera data.
TEST_F(ResultsRow, WithoutAnExifRecordTakesTheImageSize)
{
    ResultRecord row;
    row.m_iso = 800; // a reused record: nothing of it stays
    row.m_exposure_den = 60;
    FillMeasurementRecord("clip.avi", MeasuredROI(nullptr), wxSize(640, 480), row);
    EXPECT_EQ(row.m_make, "N/A");
    EXPECT_EQ(row.m_model, "N/A");
    EXPECT_EQ(row.m_f_number, 0.0f);
    EXPECT_EQ(row.m_exposure_den, 0);
    EXPECT_EQ(row.m_focal_length, 0.0f);
    EXPECT_EQ(row.m_iso, 0);
    EXPECT_EQ(row.m_width, 640u);
    EXPECT_EQ(row.m_height, 480u);
    ExpectTriple(row.m_mtf50_lph_rgb, {480, 240, 120}, "MTF50 x 480 x 2");
    ExpectTriple(row.m_rise_ph_rgb, {480 / 6.4, 480 / 3.2, 480 / 1.6}, "480 / rise");
}

// An EXIF record with unknown values (a rational with a zero part) gives zeros.
TEST_F(ResultsRow, UnknownExifValuesAreZero)
{
    auto exif = std::make_shared<CExifData>();
    exif->m_f_number = {28, 0};
    exif->m_exposure_time = {0, 60};
    exif->m_focal_length = {0, 0};
    exif->m_pixel_x = 300;
    exif->m_pixel_y = 200;
    ResultRecord row;
    FillMeasurementRecord("b.jpg", MeasuredROI(exif), wxSize(300, 200), row);
    EXPECT_EQ(row.m_make, "N/A");
    EXPECT_EQ(row.m_f_number, 0.0f);
    EXPECT_EQ(row.m_exposure_den, 0);
    EXPECT_EQ(row.m_focal_length, 0.0f);
    EXPECT_EQ(row.m_width, 300u);
    EXPECT_EQ(row.m_height, 200u);
}

// A photo resized after shooting keeps the camera's EXIF size: the row takes the size of
// the image it was measured on, for its thirds and for every per-picture-height figure.
TEST_F(ResultsRow, TheSizeIsTheImagesNotTheExifRecords)
{
    // The 50 x 30 box at (10, 20) has its centre at (35, 35): in the middle third of a
    // 90 x 90 image, in the first third of the EXIF data's 6000 x 4000.
    ResultRecord row;
    FillMeasurementRecord("small.jpg", MeasuredROI(CameraExif()), wxSize(90, 90), row);
    EXPECT_EQ(row.m_width, 90u);
    EXPECT_EQ(row.m_height, 90u);
    EXPECT_EQ(row.m_hpos, 0);
    EXPECT_EQ(row.m_vpos, 0);
    // MTF50 0.5, 0.25, 0.125 c/p and rises of 6.4, 3.2, 1.6 pixels (hand_made_roi.h) over
    // 90 pixels: x 90 x 2 LPH, 90 / rise PH.
    ExpectTriple(row.m_mtf50_lph_rgb, {90, 45, 22.5}, "MTF50 in LPH");
    ExpectTriple(row.m_rise_ph_rgb, {90 / 6.4, 90 / 3.2, 90 / 1.6}, "10-90 % rise in PH");
}

// The row's exposure field is the x of "1/x s": exposures of a second and more (which the
// EXIF reader keeps as the camera wrote them) have no such x, and nor has a denominator
// beyond the field's 32 bits; both read as unknown.
TEST_F(ResultsRow, TheExposureIsTheXOfOneOverXSeconds)
{
    const struct
    {
        ExifRational exposure;
        int32_t expected;
    } cases[] = {
        {{1, 125}, 125},  {{1, 1}, 1},          {{2, 1}, 0},          {{5, 2}, 0},
        {{30, 1}, 0},     {{1, 2147483647u}, 2147483647}, {{1, 2147483648u}, 0}, {{1, 4294967295u}, 0},
    };
    for (const auto& c : cases)
    {
        auto exif = std::make_shared<CExifData>();
        exif->m_exposure_time = c.exposure;
        ResultRecord row;
        FillMeasurementRecord("e.jpg", MeasuredROI(exif), wxSize(300, 200), row);
        EXPECT_EQ(row.m_exposure_den, c.expected) << c.exposure.numerator << "/" << c.exposure.denominator;
    }
}

// 300 x 300 pixels: thirds at 300 / 3 = 100 and 600 / 3 = 200. A box w wide from left has
// its centre at left + w / 2.
TEST_F(ResultsRow, PlaceTheBoxCentreInAThirdOfThePicture)
{
    const struct
    {
        int from; // left and top
        int third;
    } cases[] = {{89, -1}, {90, 0}, {189, 0}, {190, 1}, {0, -1}, {279, 1}};
    for (const auto& c : cases)
    {
        ResultRecord row;
        const int to = c.from + 19; // 20 pixels: centre at from + 10
        FillMeasurementRecord("c.png", HandMadeROI(Box(c.from, c.from, to, to)), wxSize(300, 300), row);
        EXPECT_EQ(row.m_hpos, c.third) << "centre " << c.from + 10;
        EXPECT_EQ(row.m_vpos, c.third) << "centre " << c.from + 10;
    }
}

// The frequency's bin is kept within the curve: below 0 bin 0 (100, 80, 100 %), above 1
// the last bin (1 - 399/400, 0, 0).
TEST_F(ResultsRow, FrequenciesOutsideTheCurveReadItsEndBins)
{
    const struct
    {
        double freq;
        RGBTriple mtf;
    } cases[] = {{-0.5, {100, 80, 100}}, {-1e300, {100, 80, 100}}, {2.0, {0.25, 0, 0}}, {1e300, {0.25, 0, 0}}};
    for (const auto& c : cases)
    {
        ROIData roi = MeasuredROI(nullptr);
        roi.m_freq = c.freq;
        ResultRecord row;
        FillMeasurementRecord("d.png", roi, wxSize(300, 300), row);
        ExpectTriple(row.m_mtf_at_freq_rgb, c.mtf, "MTF at the frequency");
    }
}

TEST_F(ResultsRow, ADocumentGivesOneRowPerROIInOrder)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    EXPECT_TRUE(MakeResultRecords(doc).empty());
    {
        const ScopedValue<int> measured_level(CImageDocument::m_level, 40);
        ASSERT_TRUE(doc.SubmitAdd(EdgeROI(2)));
        ASSERT_TRUE(doc.SubmitAdd(EdgeROI(0)));
    }
    const std::vector<ResultRecord> rows = MakeResultRecords(doc);
    ASSERT_EQ(rows.size(), 2u);
    for (const ResultRecord& row : rows)
    {
        EXPECT_EQ(row.m_name, "edge.png");
        EXPECT_EQ(row.m_make, "N/A"); // a PNG file: no EXIF data, the image's own size
        EXPECT_EQ(row.m_width, 200u);
        EXPECT_EQ(row.m_height, 240u);
        EXPECT_EQ(row.m_mtf_level, 40);
    }
    EXPECT_EQ(rows[0].m_top, EdgeROI(2).y);
    EXPECT_EQ(rows[1].m_top, EdgeROI(0).y);
}

using ResultsRowOfVideo = ClipsTest;

// A video has no EXIF data: its rows take the frame's size and no camera data.
TEST_F(ResultsRowOfVideo, TakesTheFrameSize)
{
    const std::string clip = Clips().Encode("edge.mkv", {MakeSlantedEdge(EdgeImageSpec())}, "-c:v ffv1 -pix_fmt gbrp");
    ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the clip";
    CVideoDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(wxString::FromUTF8(clip)));
    ASSERT_TRUE(doc.SubmitAdd(EdgeROI(1)));
    EXPECT_FALSE(doc.GetROIArray()[0].mp_exif);

    const std::vector<ResultRecord> rows = MakeResultRecords(doc);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_name, "edge.mkv");
    EXPECT_EQ(rows[0].m_make, "N/A");
    EXPECT_EQ(rows[0].m_exposure_den, 0);
    EXPECT_EQ(rows[0].m_width, 200u);
    EXPECT_EQ(rows[0].m_height, 240u);
    EXPECT_NEAR(rows[0].m_mtf50_lph, rows[0].m_mtf50 * 240 * 2, 1e-9);
}
