// The document's six field curves from its ROIs: frequencies from the sensor width, the
// MTF bin of each point, and the split into horizontal and vertical edges.
#include "document/field_curve_builder.h"

#include "document/exif_data.h"
#include "document/image_document.h"
#include "document/roi_measurement.h"
#include "settings/calculations_settings_values.h"
#include "support/document/edge_document.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

// A ROI of the edge image turned a quarter: a horizontal edge.
ROIData HorizontalEdgeROI()
{
    const wxImage turned = ToWxImage(RotateClockwise(MakeSlantedEdge(EdgeImageSpec()), 1));
    return MakeROIData(turned, 0.0, wxRect(60, 70, 60, 60), nullptr);
}

// The MTF triple of one bin of a ROI.
RGBTriple MTFBin(const ROIData& roi, unsigned bin)
{
    return roi.mp_chromatic->m_mtf[bin];
}

bool HasPointWithMTF(const CFieldCurve& curve, const RGBTriple& mtf)
{
    for (const FieldCurvePoint& p : curve.m_points)
        if (p.m_mtf.r == mtf.r && p.m_mtf.g == mtf.g && p.m_mtf.b == mtf.b)
            return true;
    return false;
}

} // namespace

TEST(FieldCurvePoints, TakeTheBinOfTheFrequencyOnTheScaleNMinus1)
{
    const ROIData& roi = EdgeRecords()[1];
    ASSERT_EQ(roi.mp_chromatic->m_count, 400u);
    struct Case
    {
        double frequency;
        unsigned bin;
    };
    // trunc(399 f), kept within 0 .. 399.
    const Case cases[] = {{0.0, 0}, {0.25, 99}, {0.5, 199}, {1.0, 399}, {2.0, 399}, {-0.5, 0}, {1e300, 399}};
    for (const Case& c : cases)
    {
        const FieldCurvePoint p = MakeFieldCurvePoint(roi, c.frequency);
        EXPECT_EQ(p.m_mtf.r, MTFBin(roi, c.bin).r) << c.frequency;
        EXPECT_EQ(p.m_mtf.b, MTFBin(roi, c.bin).b) << c.frequency;
        EXPECT_EQ(p.m_distance, roi.mp_edge->m_center_dist_rel);
    }
}

TEST(FieldCurves, UseTheSettingsSensorWidthAndSplitByEdgeDirection)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    // 2 mm over 200 pixels: 0.01 mm a pixel, so 10 c/mm is 0.1 c/p (bin trunc(39.9) = 39)
    // and 30 c/mm is 0.3 c/p (bin trunc(119.7) = 119).
    const ScopedValue<double> width(CCalculationsSettingsValues::mSensorWidth, 2.0);
    const ROIData horizontal = HorizontalEdgeROI();
    ASSERT_FALSE(horizontal.mp_edge->m_vertical_edge);
    doc.SetROIArray({EdgeRecords()[0], horizontal, EdgeRecords()[2]});

    EXPECT_EQ(doc.GetFieldCurve10().m_points.size(), 3u);
    EXPECT_EQ(doc.GetFieldCurve10H().m_points.size(), 1u);
    EXPECT_EQ(doc.GetFieldCurve10V().m_points.size(), 2u);
    EXPECT_EQ(doc.GetFieldCurve30().m_points.size(), 3u);
    EXPECT_EQ(doc.GetFieldCurve30H().m_points.size(), 1u);
    EXPECT_EQ(doc.GetFieldCurve30V().m_points.size(), 2u);
    EXPECT_TRUE(HasPointWithMTF(doc.GetFieldCurve10H(), MTFBin(horizontal, 39)));
    EXPECT_TRUE(HasPointWithMTF(doc.GetFieldCurve10V(), MTFBin(EdgeRecords()[0], 39)));
    EXPECT_TRUE(HasPointWithMTF(doc.GetFieldCurve30V(), MTFBin(EdgeRecords()[2], 119)));
    EXPECT_TRUE(HasPointWithMTF(doc.GetFieldCurve30H(), MTFBin(horizontal, 119)));
}

TEST(FieldCurves, TakeTheSensorWidthFromExifWhenKnownAndWanted)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    const ScopedValue<double> width(CCalculationsSettingsValues::mSensorWidth, 2.0);
    const ScopedValue<bool> use_exif(CCalculationsSettingsValues::mUseEXIFData, true);
    // Focal length 20 mm, 180 mm on 35 mm film: a sensor 20 / 180 x 36 = 4 mm wide, so
    // 10 c/mm is 0.2 c/p (bin trunc(79.8) = 79).
    auto exif = std::make_shared<CExifData>();
    exif->m_focal_length = {20, 1};
    exif->m_focal_length_35mm = 180;
    doc.mp_exif = exif;
    doc.SetROIArray({EdgeRecords()[1]});
    EXPECT_TRUE(HasPointWithMTF(doc.GetFieldCurve10(), MTFBin(EdgeRecords()[1], 79)));

    // An EXIF record without a sensor width: the setting's 2 mm (bin 39).
    doc.mp_exif = std::make_shared<CExifData>();
    doc.RecalcSummary();
    EXPECT_TRUE(HasPointWithMTF(doc.GetFieldCurve10(), MTFBin(EdgeRecords()[1], 39)));
}

bool IsEmpty(const CFieldCurve& curve)
{
    return curve.m_points.empty() && curve.m_coefficients.empty() && curve.m_curve.empty() && curve.m_mean.r == 0 &&
           curve.m_max.g == 0 && curve.m_min.b == 0 && curve.m_sd.r == 0;
}

std::vector<const CFieldCurve*> SixCurves(const CImageDocument& doc)
{
    return {&doc.GetFieldCurve10(), &doc.GetFieldCurve10H(), &doc.GetFieldCurve10V(),
            &doc.GetFieldCurve30(), &doc.GetFieldCurve30H(), &doc.GetFieldCurve30V()};
}

// A plot of the ROIs with horizontal edges must not go on drawing the last one deleted.
TEST(FieldCurves, ACurveThatLosesItsLastPointIsEmptied)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    doc.SetROIArray({EdgeRecords()[0], EdgeRecords()[3], HorizontalEdgeROI()});
    ASSERT_EQ(doc.GetFieldCurve10H().m_points.size(), 1u);
    ASSERT_EQ(doc.GetFieldCurve30H().m_coefficients.size(), 7u);

    doc.EraseROIAt(2);
    EXPECT_TRUE(IsEmpty(doc.GetFieldCurve10H()));
    EXPECT_TRUE(IsEmpty(doc.GetFieldCurve30H()));
    EXPECT_EQ(doc.GetFieldCurve10V().m_points.size(), 2u);
    EXPECT_EQ(doc.GetFieldCurve10V().m_coefficients.size(), 7u);
}

TEST(FieldCurves, AllSixAreEmptiedWhenTheListBecomesEmpty)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    const std::vector<ROIData> three = {EdgeRecords()[0], EdgeRecords()[3], HorizontalEdgeROI()};

    // Deleting the ROIs one by one.
    doc.SetROIArray(three);
    for (int i = 2; i >= 0; --i)
        doc.EraseROIAt(i);
    for (const CFieldCurve* curve : SixCurves(doc))
        EXPECT_TRUE(IsEmpty(*curve));

    // "Delete all", which rebuilds nothing else.
    doc.SetROIArray(three);
    doc.EraseAllROIs();
    for (const CFieldCurve* curve : SixCurves(doc))
        EXPECT_TRUE(IsEmpty(*curve));
}
