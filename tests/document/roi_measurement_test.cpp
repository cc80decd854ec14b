// Measuring rectangles of a document's image into ROI records, and the rectangles refused.
#include "document/roi_measurement.h"

#include "document/exif_data.h"
#include "document/image_document.h"
#include "document/vltx_exception.h"
#include "engine/luminance.h"
#include "settings/calculations_settings_values.h"
#include "support/curve_compare.h"
#include "support/document/edge_document.h"
#include "support/measure_roi.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace testsupport;

namespace
{

// m_pixels is the slanted-edge image that the engine measures directly. m_image holds the same
// pixels as a wxImage for the document-level calls.
class ROIMeasurement : public testing::Test
{
protected:
    const RGBImage m_pixels = MakeSlantedEdge(EdgeImageSpec());
    const wxImage m_image = ToWxImage(m_pixels);
};

} // namespace

TEST_F(ROIMeasurement, PassesTheCalculationSettingsToTheEngine)
{
    // One set of calculation settings per case, plus the desharp value passed to the measurement
    // itself.
    struct Case
    {
        int subsampling;
        int32_t interpolation, detection, difference;
        bool hamming, correction;
        double gamma, desharp;
    };
    // The first row holds the defaults. The other rows change every setting from them, so a
    // setting passed wrongly shows as a mismatch.
    const Case cases[] = {
        {10, 0, 1, 1, true, true, 1.0, 0.0},    // the defaults
        {5, 1, 0, 0, false, false, 2.2, 0.0},
        {20, 0, 2, 1, true, false, 1.0, 1.5},
    };
    for (const Case& c : cases)
    {
        using S = CCalculationsSettingsValues;
        // Each ScopedValue sets a static setting and restores it when the loop body ends, so the
        // cases do not leak into each other or into later tests.
        const ScopedValue<int> subsampling(S::Subsampling, c.subsampling);
        const ScopedValue<int32_t> interpolation(S::Interpolation, c.interpolation);
        const ScopedValue<int32_t> detection(S::EdgeDetection, c.detection);
        const ScopedValue<int32_t> difference(S::DifferenceSheme, c.difference);
        const ScopedValue<bool> hamming(S::HammingOn, c.hamming);
        const ScopedValue<bool> correction(S::DFTCorrection, c.correction);
        const ScopedValue<double> gamma(S::DefaultGamma, c.gamma);

        EdgeNoiseData noise{};
        std::unique_ptr<EdgeGlobalData> edge;
        const std::unique_ptr<CChromaticData> curves = MeasureROIRect(EdgeROI(1), m_image, c.desharp, noise, edge);

        MeasureSettings direct;
        // The test expects the bin count to be 40 times the subsampling setting, so the default of
        // 10 gives 400 bins.
        direct.BinCount = 40 * c.subsampling;
        direct.Interpolation = c.interpolation;
        direct.EdgeDetection = c.detection;
        direct.DifferenceSheme = c.difference;
        direct.HammingOn = c.hamming;
        direct.DFTCorrection = c.correction;
        direct.Gamma = c.gamma;
        direct.Desharp = c.desharp;
        const wxRect r = EdgeROI(1);
        const Measurement expected = MeasureROI(m_pixels, r.x, r.y, r.width, r.height, direct);
        // The engine's measurement of the same rectangle, called directly with the settings
        // that a manual measurement passes.
        ASSERT_TRUE(expected.curves);
        // The document path must give the same curves as the engine called directly with these
        // settings.
        testsupport::ExpectSameCurves(*curves, *expected.curves);
        // The curves span -20 to 20 whatever the subsampling, since only the bin count scales with
        // it.
        EXPECT_EQ(curves->m_range_min, -20);
        EXPECT_EQ(curves->m_range_max, 20);
        EXPECT_EQ(noise.m_level_hi.r, expected.Noise.m_level_hi.r);
    }
}

TEST_F(ROIMeasurement, TheEdgeRecordDescribesTheRectangleInTheImage)
{
    EdgeNoiseData noise{};
    std::unique_ptr<EdgeGlobalData> edge;
    MeasureROIRect(EdgeROI(1), m_image, 0.0, noise, edge);
    ASSERT_TRUE(edge);
    EXPECT_TRUE(edge->m_vertical_edge); // light on the right
    // EdgeROI(1) is 60 x 60 at (70, 60). Right and bottom are inclusive: 70 + 60 - 1 = 129 and 60
    // + 60 - 1 = 119.
    EXPECT_EQ(edge->m_left, 70);
    EXPECT_EQ(edge->m_top, 60);
    EXPECT_EQ(edge->m_right, 129);
    EXPECT_EQ(edge->m_bottom, 119);
    // The image is 200 wide and 240 high.
    EXPECT_EQ(edge->m_image_width, 200);
    // Centre (99, 89) against the image centre (100, 120), over the half diagonal of 200 x 240.
    EXPECT_NEAR(edge->m_center_dist, std::hypot(1.0, 31.0), 1e-9);
    // The relative distance divides by the half diagonal hypot(100, 120), about 156.2. With
    // hypot(1, 31), about 31.02, that gives about 0.199.
    EXPECT_NEAR(edge->m_center_dist_rel, std::hypot(1.0, 31.0) / std::hypot(100.0, 120.0), 1e-6);
    // The drawn tilt of 5 degrees, in the record's degrees of 180 / 3.14159.
    EXPECT_NEAR(std::fabs(edge->m_angle), 5.0 * M_PI / 3.14159, 0.02);
    // The fitted edge runs through the image centre column x = 99.5 + (y - 119.5) tan 5 deg.
    const double mid_y = 0.5 * (edge->m_edge_start[1] + edge->m_edge_end[1]);
    // The midpoint of the fitted edge's two end points is checked against the drawn line, to
    // within 0.05 pixel.
    const double mid_x = 0.5 * (edge->m_edge_start[0] + edge->m_edge_end[0]);
    EXPECT_NEAR(mid_x, 99.5 + (mid_y - 119.5) * std::tan(5.0 * M_PI / 180.0), 0.05);
    // Dark 40 and light 200 as drawn; no noise.
    EXPECT_NEAR(noise.m_level_sh.g, 40.0, 0.5);
    EXPECT_NEAR(noise.m_level_hi.g, 200.0, 0.5);
}

// The wxImage overload sets the global luma weights from ColorConversion: 0 gives the Rec. 601
// weights, 1 the Rec. 709 ones.
TEST_F(ROIMeasurement, SetsTheLuminanceWeightsUnlessMeasuringInParallel)
{
    EdgeNoiseData noise{};
    std::unique_ptr<EdgeGlobalData> edge;
    for (int32_t conversion : {0, 1})
    {
        const ScopedValue<int32_t> setting(CCalculationsSettingsValues::ColorConversion, conversion);
        MeasureROIRect(EdgeROI(0), m_image, 0.0, noise, edge);
        EXPECT_EQ(g_luma_weight_r, conversion == 0 ? 0.299f : 0.2126f); // Rec. 601 or Rec. 709
        EXPECT_EQ(g_luma_weight_g, conversion == 0 ? 0.587f : 0.7152f);
    }
    const ScopedValue<int32_t> setting(CCalculationsSettingsValues::ColorConversion, 0);
    // The overload that takes the pixels and MeasurementParameters leaves the globals alone. With
    // the setting back at 0, they still hold the Rec. 709 values from the last loop pass.
    MeasureROIRect(EdgeROI(0), GetImagePixels(m_image), MeasurementParameters{}, noise, edge);
    EXPECT_EQ(g_luma_weight_r, 0.2126f); // as the last call left them
}

TEST_F(ROIMeasurement, RectanglesWithoutAnEdgeOrOutsideTheImageAreRefused)
{
    // Every rectangle must throw a _VLTX_EXCEPTION with the same message and leave the edge record
    // null. The rectangles near INT_MAX must be refused, not wrapped into range by overflowing
    // sums.
    const wxRect refused[] = {
        FlatROI(),                                             // no edge
        wxRect(70, 200, 60, 41), wxRect(141, 0, 60, 60),       // one pixel beyond the bottom, the right
        wxRect(-1, 60, 60, 60),  wxRect(70, -1, 60, 60),       // one pixel before the left, the top
        wxRect(70, 60, 0, 60),   wxRect(70, 60, 60, 0),        // empty
        wxRect(70, 60, -60, 60), wxRect(70, 60, 60, -60),
        wxRect(INT_MAX, 60, 60, 60), wxRect(70, INT_MAX, 60, 60), // sums that overflow 32 bits
        wxRect(70, 60, INT_MAX, 60), wxRect(70, 60, 60, INT_MAX),
        wxRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
    };
    for (const wxRect& r : refused)
    {
        EdgeNoiseData noise{};
        std::unique_ptr<EdgeGlobalData> edge;
        // The try form lets the test check the message. A call that returns normally is reported
        // as a failure along with the rectangle.
        try
        {
            MeasureROIRect(r, m_image, 0.0, noise, edge);
            ADD_FAILURE() << "measured " << r.x << " " << r.y << " " << r.width << " " << r.height;
        }
        catch (const _VLTX_EXCEPTION& e)
        {
            EXPECT_EQ(e.m_message, "Sorry, edge not found. Please select another ROI.");
        }
        // The edge output must stay empty even though the call was made with a fresh pointer.
        EXPECT_FALSE(edge);
    }
    // The same rectangle on an empty image.
    EXPECT_THROW(MakeROIData(wxImage(), 0.0, EdgeROI(1), nullptr), _VLTX_EXCEPTION);
}

TEST_F(ROIMeasurement, ARectangleEndingAtTheLastRowMeasures)
{
    EdgeNoiseData noise{};
    std::unique_ptr<EdgeGlobalData> edge;
    // 239 is the last row of the 240-high image, since GetBottom is inclusive. Measuring here
    // shows that a rectangle ending exactly at the image's height is accepted.
    ASSERT_EQ(EdgeROI(3).GetBottom(), 239);
    EXPECT_TRUE(MeasureROIRect(EdgeROI(3), m_image, 0.0, noise, edge));
}

TEST_F(ROIMeasurement, ARecordKeepsTheSettingsInForceAndSharesTheExifData)
{
    // The level, frequency and rise are static document settings, and each is copied into a record
    // when it is made.
    const ScopedValue<int> level(CImageDocument::m_level, 42);
    const ScopedValue<double> frequency(CImageDocument::m_cpp, 0.3);
    const ScopedValue<int> rise(CImageDocument::m_rise, 20);
    const auto exif = std::make_shared<const CExifData>();
    const ROIData roi = MakeROIData(m_image, 0.0, EdgeROI(2), exif);
    EXPECT_EQ(roi.m_rect, EdgeROI(2));
    EXPECT_EQ(roi.m_mtf_level, 42);
    EXPECT_EQ(roi.m_freq, 0.3);
    EXPECT_EQ(roi.m_rise_level, 20);
    // The record holds the very exif object that was given, compared by pointer.
    EXPECT_EQ(roi.mp_exif, exif);
    ASSERT_TRUE(roi.mp_chromatic);
    ASSERT_TRUE(roi.mp_edge);
    // EdgeROI(2) starts at row 120.
    EXPECT_EQ(roi.mp_edge->m_top, 120);
    EXPECT_NEAR(roi.m_noise.m_level_hi.b, 200.0, 0.5);
}
