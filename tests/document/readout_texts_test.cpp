// The read-out texts of a document: MTF, MTF50P, MTF at the user level and frequency, CA and
// rise distances, with the picture size and sensor width they are converted with.
#include "document/image_document.h"

#include "engine/color_convert.h"
#include "hand_made_roi.h"
#include "settings/calculations_settings_values.h"
#include "support/comma_locale.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

using CurvesPtr = std::shared_ptr<const CChromaticData>;

// A 4000 x 3000 picture on a 24 mm sensor (0.006 mm per pixel, 166.7 pixels per mm), DefaultMTF
// 50, level 30, rise 10 %, frequency 0.1 c/p, the green channel.
class ReadoutTexts : public testing::Test
{
protected:
    ReadoutTexts()
    {
        auto c = HandMadeCurves();
        c->m_ca_area = 0.5;
        curves = std::move(c);
        EdgeGlobalData e{};
        e.m_center_dist_rel = 0.25;
        edge = std::make_shared<EdgeGlobalData>(e);
    }

    ScopedValue<int32_t> width{CCalculationsSettingsValues::Initial_W, 4000};
    ScopedValue<int32_t> height{CCalculationsSettingsValues::Initial_H, 3000};
    ScopedValue<double> sensor{CCalculationsSettingsValues::mSensorWidth, 24.0};
    ScopedValue<bool> exif{CCalculationsSettingsValues::mUseEXIFData, false};
    ScopedValue<int> default_mtf{CCalculationsSettingsValues::DefaultMTF, 50};
    ScopedValue<int> level{CImageDocument::m_level, 30};
    ScopedValue<int> rise{CImageDocument::m_rise, 10};
    ScopedValue<double> cpp{CImageDocument::m_cpp, 0.1};
    ScopedValue<const icolor_convert*> channel{CImageDocument::m_channel, &g_icolor_g};
    CImageDocument doc;
    CurvesPtr curves;
    std::shared_ptr<const EdgeGlobalData> edge;
};

} // namespace

// Green: MTF50 0.25 c/p; from the peak 0.995 at bin 1 half the peak is crossed between bins
// 100 and 101 at (101 - 0.5) / 400 = 0.25125; MTF30 at 0.35; bin trunc(399 x 0.1) = 39 holds
// 0.7351, 74.01 % rounded down; rises 3.2 and 2.4 pixels.
// LPH = f x 3000 x 2, c/mm = f / 0.006, pmm = 166.67 / r, PH = 3000 / r.
TEST_F(ReadoutTexts, FollowTheirFormats)
{
    EXPECT_EQ(doc.GetMTFText(curves), "MTF50: 0.250 c/p (1500.0 LPH, 41.7 c/mm)");
    EXPECT_EQ(doc.GetMTFPText(curves), "MTF50P: 0.251 c/p (1507.5 LPH, 41.9 c/mm)");
    EXPECT_EQ(doc.GetMTFLevelText(curves), "MTF30:0.350 c/p (2100.0 LPH, 58.3 c/mm)");
    // 0.5 / 3000 x 100 = 0.017 % of the picture height; 0.5 / 0.25 = 2, no factor 100.
    EXPECT_EQ(doc.GetCAText(curves, edge), "CA=0.50pix (0.02%PH, 2.00%fc)");
    EXPECT_EQ(doc.GetMTFAtFreqText(curves), "MTF74 at 0.10 c/p (16.7 c/mm)");
    EXPECT_EQ(doc.GetRiseText(curves), "10-90% rise:3.20 pix (52.1 pmm, 937.5 PH)");
    EXPECT_EQ(doc.GetUserRiseText(curves), "10-90% rise:3.20 pix (52.1 pmm, 937.5 PH)");

    const ScopedValue<int> user_rise(CImageDocument::m_rise, 20);
    EXPECT_EQ(doc.GetUserRiseText(curves), "20-80% rise:2.40 pix (69.4 pmm, 1250.0 PH)");
    EXPECT_EQ(doc.GetRiseText(curves), "10-90% rise:3.20 pix (52.1 pmm, 937.5 PH)");
}

// Red: MTF50 0.5 c/p, MTF30 0.7, bin 39 holds 1 - 39/400 = 0.9025; 20-80 % rise 4.8 pixels.
TEST_F(ReadoutTexts, FollowTheChannel)
{
    const ScopedValue<const icolor_convert*> red(CImageDocument::m_channel, &g_icolor_r);
    EXPECT_EQ(doc.GetMTFText(curves), "MTF50: 0.500 c/p (3000.0 LPH, 83.3 c/mm)");
    EXPECT_EQ(doc.GetMTFLevelText(curves), "MTF30:0.700 c/p (4200.0 LPH, 116.7 c/mm)");
    EXPECT_EQ(doc.GetMTFAtFreqText(curves), "MTF90 at 0.10 c/p (16.7 c/mm)");
    const ScopedValue<int> user_rise(CImageDocument::m_rise, 20);
    EXPECT_EQ(doc.GetUserRiseText(curves), "20-80% rise:4.80 pix (34.7 pmm, 625.0 PH)");
}

TEST_F(ReadoutTexts, AreEmptyWithoutCurves)
{
    const CurvesPtr none;
    EXPECT_EQ(doc.GetMTFText(none), "");
    EXPECT_EQ(doc.GetMTFPText(none), "");
    EXPECT_EQ(doc.GetMTFLevelText(none), "");
    EXPECT_EQ(doc.GetCAText(none, edge), "");
    EXPECT_EQ(doc.GetCAText(curves, nullptr), "");
    EXPECT_EQ(doc.GetMTFAtFreqText(none), "");
    EXPECT_EQ(doc.GetRiseText(none), "");
    EXPECT_EQ(doc.GetUserRiseText(none), "");
}

// An edge record at distance 0 from the centre, as the mean ROI's always is: the CA over
// that distance is not available, rather than "inf".
TEST_F(ReadoutTexts, TheCAOverADistanceOfZeroIsNotAvailable)
{
    EdgeGlobalData centre{};
    EXPECT_EQ(doc.GetCAText(curves, std::make_shared<EdgeGlobalData>(centre)), "CA=0.50pix (0.02%PH, N/A)");
}

// The sliders at their ends leave figures without a value. No MTF falls below the level 0, and
// the line through green's last two bins, both 0, meets 0 nowhere (0 / 0); from 50 to 50 per
// cent the rise is 0 pixels, and no number of rises fits in a length.
TEST_F(ReadoutTexts, FiguresWithoutAValueReadNA)
{
    const ScopedValue<int> zero_level(CImageDocument::m_level, 0);
    const ScopedValue<int> half_rise(CImageDocument::m_rise, 50);
    EXPECT_EQ(doc.GetMTFLevelText(curves), "MTF0:N/A (N/A, N/A)");
    EXPECT_EQ(doc.GetUserRiseText(curves), "50-50% rise:0.00 pix (N/A, N/A)");
    // Red's last bins, 2/400 and 1/400, carried on reach 0 at bin 400: 1 c/p, 6000 LPH and
    // 1 / 0.006 = 166.7 c/mm.
    const ScopedValue<const icolor_convert*> red(CImageDocument::m_channel, &g_icolor_r);
    EXPECT_EQ(doc.GetMTFLevelText(curves), "MTF0:1.000 c/p (6000.0 LPH, 166.7 c/mm)");
}

TEST_F(ReadoutTexts, KeepTheDecimalPointInAGermanLocale)
{
    const ScopedCommaLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no German locale on this system";
    EXPECT_EQ(doc.GetMTFText(curves), "MTF50: 0.250 c/p (1500.0 LPH, 41.7 c/mm)");
}

// The image's own size unless Initial_W or Initial_H stands in for it.
TEST_F(ReadoutTexts, UseTheImageSizeUnlessTheSettingsGiveOne)
{
    doc.SetImage(std::make_unique<wxImage>(40, 30));
    const ScopedValue<int32_t> image_width(CCalculationsSettingsValues::Initial_W, 0);
    const ScopedValue<int32_t> image_height(CCalculationsSettingsValues::Initial_H, 0);
    EXPECT_EQ(doc.GetPictureWidth(), 40);
    EXPECT_EQ(doc.GetPictureHeight(), 30);
    EXPECT_DOUBLE_EQ(doc.GetPixelPitch(), 0.6); // 24 mm / 40 pixels
    // 0.25 x 30 x 2 = 15 LPH, 0.25 / 0.6 = 0.42 c/mm
    EXPECT_EQ(doc.GetMTFText(curves), "MTF50: 0.250 c/p (15.0 LPH, 0.4 c/mm)");
    {
        const ScopedValue<int32_t> given_height(CCalculationsSettingsValues::Initial_H, 1000);
        EXPECT_EQ(doc.GetPictureHeight(), 1000);
        EXPECT_EQ(doc.GetMTFText(curves), "MTF50: 0.250 c/p (500.0 LPH, 0.4 c/mm)");
        // 1000 / 3.2 = 312.5 PH; 40 / 24 / 3.2 = 0.52 pmm
        EXPECT_EQ(doc.GetRiseText(curves), "10-90% rise:3.20 pix (0.5 pmm, 312.5 PH)");
    }
    const ScopedValue<int32_t> given_width(CCalculationsSettingsValues::Initial_W, 1000);
    EXPECT_EQ(doc.GetPictureWidth(), 1000);
    // 0.25 / (24 / 1000) = 10.42 c/mm
    EXPECT_EQ(doc.GetMTFText(curves), "MTF50: 0.250 c/p (15.0 LPH, 10.4 c/mm)");
}
