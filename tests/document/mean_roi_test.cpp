// The mean ROI of a document: averaged curves and noise, a zero rectangle and edge record.
#include "document/image_document.h"

#include "document/roi_measurement.h"
#include "settings/calculations_settings_values.h"
#include "support/document/edge_document.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

// Checks the edge record a mean ROI gets: not vertical, box corners and image width summing to 0,
// distance 0 from the centre and angle 0. The ASSERT ends the helper at once when the record is
// missing, so the dereference below never runs on null.
void ExpectZeroEdge(const ROIData& mean)
{
    ASSERT_TRUE(mean.mp_edge);
    const EdgeGlobalData& e = *mean.mp_edge;
    EXPECT_FALSE(e.m_vertical_edge);
    EXPECT_EQ(e.m_left + e.m_top + e.m_right + e.m_bottom + e.m_image_width, 0);
    EXPECT_EQ(e.m_center_dist_rel, 0.0);
    EXPECT_EQ(e.m_angle, 0.0f);
}

// The member-wise mean of the noise blocks, checked on a few members.
void ExpectNoiseMean(const EdgeNoiseData& mean, const std::vector<const ROIData*>& rois)
{
    // The sums start from default-constructed triples, so the expected means hold only if those
    // start at zero.
    RGBTriple level_hi, noise_sh, max;
    for (const ROIData* roi : rois)
    {
        level_hi = level_hi + roi->m_noise.m_level_hi;
        noise_sh = noise_sh + roi->m_noise.m_noise_sh;
        max = max + roi->m_noise.m_max;
    }
    // The sums are divided by the number of ROIs passed in, so every caller gives at least one.
    const double n = static_cast<double>(rois.size());
    EXPECT_NEAR(mean.m_level_hi.r, level_hi.r / n, 1e-12);
    EXPECT_NEAR(mean.m_noise_sh.g, noise_sh.g / n, 1e-12);
    EXPECT_NEAR(mean.m_max.b, max.b / n, 1e-12);
}

} // namespace

TEST(MeanROI, OfNoROIsHasNoCurvesAndZeroNoise)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    // With no ROIs, recalculating leaves no curves and an empty rectangle, yet the mean still
    // shares the document's EXIF record.
    doc.RecalcSummary();
    EXPECT_FALSE(doc.GetMeanROI().mp_chromatic);
    EXPECT_EQ(doc.GetMeanROI().m_rect, wxRect());
    EXPECT_EQ(doc.GetMeanROI().m_noise.m_level_hi.r, 0.0);
    EXPECT_EQ(doc.GetMeanROI().m_noise.m_noise.g, 0.0);
    EXPECT_EQ(doc.GetMeanROI().mp_exif, doc.mp_exif);
    ExpectZeroEdge(doc.GetMeanROI());
}

TEST(MeanROI, OfOneROIHasItsCurvesAndNoise)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    const ROIData& roi = EdgeRecords()[1];
    // The mean is read straight after adding, with no RecalcSummary call, so adding an ROI
    // refreshes it.
    doc.AddROI(roi);
    const ROIData& mean = doc.GetMeanROI();
    EXPECT_EQ(mean.m_rect, wxRect());
    ExpectZeroEdge(mean);
    ExpectNoiseMean(mean.m_noise, {&roi});
    ASSERT_TRUE(mean.mp_chromatic);
    EXPECT_NE(mean.mp_chromatic, roi.mp_chromatic); // results of its own
    const CChromaticData& c = *mean.mp_chromatic;
    ASSERT_EQ(c.m_count, roi.mp_chromatic->m_count);
    EXPECT_EQ(c.m_range_min, -20);
    EXPECT_EQ(c.m_range_max, 20);
    // The normalised ESF runs from 0 to 1 already, so processing it again (without
    // de-sharpening) gives back the same curves.
    for (unsigned k = 0; k < c.m_count; ++k)
    {
        EXPECT_NEAR(c.m_esf[k].g, roi.mp_chromatic->m_esf[k].g, 1e-12) << k;
        EXPECT_NEAR(c.m_mtf[k].r, roi.mp_chromatic->m_mtf[k].r, 1e-9) << k;
    }
}

TEST(MeanROI, OfSeveralROIsAveragesTheirESFAndNoise)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    const std::vector<ROIData>& rois = EdgeRecords();
    // The whole list is replaced in one call, and the mean is taken over all of it.
    doc.SetROIArray(rois);
    const CChromaticData& mean = *doc.GetMeanROI().mp_chromatic;
    for (unsigned k = 0; k < mean.m_count; ++k)
    {
        double sum = 0.0;
        for (const ROIData& roi : rois)
            sum += roi.mp_chromatic->m_esf[k].b;
        // Blue ESF bin k of the mean is the plain average of that bin over every record.
        EXPECT_NEAR(mean.m_esf[k].b, sum / rois.size(), 1e-12) << k;
    }
    ExpectNoiseMean(doc.GetMeanROI().m_noise, {&rois[0], &rois[1], &rois[2], &rois[3]});
    ExpectZeroEdge(doc.GetMeanROI());
}

TEST(MeanROI, LeavesOutROIsMeasuredWithAnotherBinCount)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    const ROIData& first = EdgeRecords()[0];
    ROIData coarse;
    {
        // Subsampling 5 gives 5 x 40 = 200 bins against the first record's 400. The setting is
        // restored when the block ends, so only the coarse record is measured with it.
        const ScopedValue<int> subsampling(CCalculationsSettingsValues::Subsampling, 5);
        coarse = MakeROIData(*doc.GetImage(), 0.0, EdgeROI(1), doc.mp_exif);
    }
    ASSERT_EQ(coarse.mp_chromatic->m_count, 200u);
    // The first ROI sets the bin count; the shorter curves are never read.
    doc.SetROIArray({first, coarse});
    const CChromaticData& mean = *doc.GetMeanROI().mp_chromatic;
    ASSERT_EQ(mean.m_count, 400u);
    for (unsigned k = 0; k < mean.m_count; ++k)
        EXPECT_NEAR(mean.m_esf[k].r, first.mp_chromatic->m_esf[k].r, 1e-12) << k;
    ExpectNoiseMean(doc.GetMeanROI().m_noise, {&first});
}
