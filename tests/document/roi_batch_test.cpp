// ROIs added in one go (a workspace, a group of rectangles) rebuild the mean ROI and the field
// curves once and update the views once, at the end; each add stays its own undo step, and
// the summary is exactly the one that the same adds made one by one give.
#include "document/roi_batch.h"

#include "document/commands.h"
#include "document/document_change.h"
#include "hand_made_roi.h"
#include "hint_recording.h"
#include "support/curve_compare.h"
#include "support/document/edge_document.h"
#include "support/document/recording_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

void ExpectSameFieldCurve(const CFieldCurve& a, const CFieldCurve& b)
{
    ASSERT_EQ(a.m_points.size(), b.m_points.size());
    for (size_t i = 0; i < a.m_points.size(); ++i)
    {
        EXPECT_EQ(a.m_points[i].m_distance, b.m_points[i].m_distance) << i;
        EXPECT_EQ(a.m_points[i].m_mtf.g, b.m_points[i].m_mtf.g) << i;
    }
    ASSERT_EQ(a.m_curve.size(), b.m_curve.size());
    for (size_t i = 0; i < a.m_curve.size(); ++i)
        EXPECT_EQ(a.m_curve[i].r, b.m_curve[i].r) << i;
    EXPECT_EQ(a.m_mean.b, b.m_mean.b);
    EXPECT_EQ(a.m_sd.g, b.m_sd.g);
}

// The mean ROI and the six field curves of the two documents are the same to the last bit.
void ExpectSameSummary(const CImageDocument& a, const CImageDocument& b)
{
    ASSERT_EQ(ROIRects(a.GetROIArray()), ROIRects(b.GetROIArray()));
    ASSERT_TRUE(a.GetMeanROI().mp_chromatic && b.GetMeanROI().mp_chromatic);
    testsupport::ExpectSameCurves(*a.GetMeanROI().mp_chromatic, *b.GetMeanROI().mp_chromatic);
    const EdgeNoiseData& na = a.GetMeanROI().m_noise;
    const EdgeNoiseData& nb = b.GetMeanROI().m_noise;
    EXPECT_EQ(na.m_level_hi.r, nb.m_level_hi.r);
    EXPECT_EQ(na.m_noise_sh.g, nb.m_noise_sh.g);
    EXPECT_EQ(na.m_max.b, nb.m_max.b);
    ExpectSameFieldCurve(a.GetFieldCurve10(), b.GetFieldCurve10());
    ExpectSameFieldCurve(a.GetFieldCurve30(), b.GetFieldCurve30());
    ExpectSameFieldCurve(a.GetFieldCurve10V(), b.GetFieldCurve10V());
    ExpectSameFieldCurve(a.GetFieldCurve30V(), b.GetFieldCurve30V());
    EXPECT_EQ(a.GetFieldCurve10H().m_points.size(), b.GetFieldCurve10H().m_points.size());
    EXPECT_EQ(a.GetFieldCurve30H().m_points.size(), b.GetFieldCurve30H().m_points.size());
    EXPECT_EQ(a.GetCurrentROIIndex(), b.GetCurrentROIIndex());
}

// The edge image's document with the first count of its ROIs added one by one.
std::unique_ptr<EdgeDocument> AddedOneByOne(int count)
{
    auto edge = std::make_unique<EdgeDocument>();
    for (int k = 0; k < count; ++k)
        EXPECT_TRUE(edge->doc->TrySubmitAdd(EdgeROI(k)));
    return edge;
}

std::vector<wxString> CommandNames(const CImageDocument& doc)
{
    std::vector<wxString> names;
    for (const wxObject* command : doc.GetCommandProcessor()->GetCommands())
        names.push_back(static_cast<const wxCommand*>(command)->GetName());
    return names;
}


// A hand-made record (its curves, no noise) at relative distance from the centre, with the
// given light-side level and edge direction.
ROIData HandMadeAt(double distance, double level_hi, bool vertical)
{
    EdgeGlobalData edge{};
    edge.m_left = 10;
    edge.m_top = 10;
    edge.m_right = 69;
    edge.m_bottom = 69;
    edge.m_image_width = 200;
    edge.m_center_dist_rel = distance;
    edge.m_vertical_edge = vertical;
    ROIData roi = HandMadeROI(edge);
    roi.m_noise.m_level_hi = {level_hi, level_hi, level_hi};
    return roi;
}

} // namespace

TEST(ROIBatch, RectanglesAddedTogetherGiveTheSummaryOfAddsOneByOne)
{
    const std::unique_ptr<EdgeDocument> one_by_one = AddedOneByOne(4);
    EdgeDocument together;
    CImageDocument& doc = *together.doc;
    const unsigned before = doc.GetSummaryRevision();
    // The flat rectangle holds no edge and is left out, as TrySubmitAdd leaves it out.
    const std::vector<wxRect> rects = {EdgeROI(0), EdgeROI(1), FlatROI(), EdgeROI(2), EdgeROI(3)};
    EXPECT_EQ(doc.TrySubmitAddAll(rects), 4);

    EXPECT_EQ(doc.GetSummaryRevision(), before + 1); // rebuilt once for the four adds
    ExpectSameSummary(doc, *one_by_one->doc);
    // Measured in parallel, each record is the one measured alone.
    for (int k = 0; k < 4; ++k)
        testsupport::ExpectSameCurves(*doc.GetROIArray()[k].mp_chromatic, *one_by_one->doc->GetROIArray()[k].mp_chromatic);
    EXPECT_EQ(doc.GetCurrentROIIndex(), 3);
    EXPECT_EQ(doc.GetEdgeRect(), EdgeROI(3));
    // Each add is its own step, as when added one by one.
    EXPECT_EQ(CommandNames(doc), std::vector<wxString>(4, "Add ROI"));
}

TEST(ROIBatch, AnAddAloneRebuildsTheSummaryOnce)
{
    EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    const unsigned before = doc.GetSummaryRevision();
    ASSERT_TRUE(doc.SubmitAdd(EdgeROI(0)));
    EXPECT_EQ(doc.GetSummaryRevision(), before + 1);
    ASSERT_TRUE(doc.GetCommandProcessor()->Undo());
    EXPECT_EQ(doc.GetSummaryRevision(), before + 2);
}

TEST(ROIBatch, UndoAndRedoOfAddsMadeTogetherRestoreTheirSummary)
{
    EdgeDocument together;
    CImageDocument& doc = *together.doc;
    ASSERT_EQ(doc.TrySubmitAddAll({EdgeROI(0), EdgeROI(1), EdgeROI(2), EdgeROI(3)}), 4);
    wxCommandProcessor& processor = *doc.GetCommandProcessor();

    ASSERT_TRUE(processor.Undo());
    ExpectSameSummary(doc, *AddedOneByOne(3)->doc);
    ASSERT_TRUE(processor.Undo());
    ExpectSameSummary(doc, *AddedOneByOne(2)->doc);
    ASSERT_TRUE(processor.Redo());
    ASSERT_TRUE(processor.Redo());
    ExpectSameSummary(doc, *AddedOneByOne(4)->doc);
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(processor.Undo());
    EXPECT_EQ(doc.GetROINumber(), 0);
    EXPECT_TRUE(doc.GetFieldCurve10().m_points.empty());
}

TEST(ROIBatch, SummaryAndViewsWaitForTheEndOfTheBatch)
{
    const testsupport::ScratchFolder folder;
    HintRecording<CImageDocument> doc;
    ASSERT_TRUE(doc.OnOpenDocument(SaveTestImage(MakeSlantedEdge(EdgeImageSpec()), folder, "edge.png")));
    doc.hints.clear();
    wxCommandProcessor& processor = *doc.GetCommandProcessor();
    const ROIData rois[] = {HandMadeAt(0.9, 10, true), HandMadeAt(0.1, 20, false), HandMadeAt(0.5, 60, true)};
    const unsigned before = doc.GetSummaryRevision();
    {
        CROIBatch batch(doc);
        for (const ROIData& roi : rois)
        {
            CROIBatch inner(doc); // batches nest: only the outermost end counts
            processor.Submit(new CROICommand(&doc, "Add ROI", ROIData(), roi, doc.GetROINumber()));
        }
        EXPECT_EQ(doc.GetROINumber(), 3);
        EXPECT_EQ(doc.GetCurrentROIIndex(), 2);
        EXPECT_EQ(doc.GetSummaryRevision(), before);
        EXPECT_TRUE(doc.hints.empty());
    }
    EXPECT_EQ(doc.GetSummaryRevision(), before + 1);
    EXPECT_EQ(doc.hints, std::vector<unsigned>{CDocumentChange::ROIList | CDocumentChange::CurrentROI});

    // The noise of the mean is the member-wise mean: (10 + 20 + 60) / 3 = 30.
    EXPECT_DOUBLE_EQ(doc.GetMeanROI().m_noise.m_level_hi.r, 30.0);
    EXPECT_EQ(doc.GetMeanROI().m_noise.m_level_hi.g, 30.0);
    // One point per ROI on the curves of all edges, sorted by distance; the horizontal
    // edge's alone on the curves of horizontal edges.
    const std::vector<FieldCurvePoint>& all = doc.GetFieldCurve10().m_points;
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].m_distance, 0.1);
    EXPECT_EQ(all[1].m_distance, 0.5);
    EXPECT_EQ(all[2].m_distance, 0.9);
    ASSERT_EQ(doc.GetFieldCurve30H().m_points.size(), 1u);
    EXPECT_EQ(doc.GetFieldCurve30H().m_points[0].m_distance, 0.1);
    EXPECT_EQ(doc.GetFieldCurve10V().m_points.size(), 2u);
}

TEST(ROIBatch, AnEmptyBatchChangesNothing)
{
    HintRecording<CImageDocument> doc;
    const unsigned before = doc.GetSummaryRevision();
    {
        CROIBatch batch(doc);
    }
    EXPECT_EQ(doc.GetSummaryRevision(), before);
    EXPECT_TRUE(doc.hints.empty());
}

TEST(ROIBatch, MeasuringShowsItsProgressOnTheStatusLine)
{
    RecordingHost host;
    EdgeDocument edge;
    std::vector<wxRect> rects;
    for (int k = 0; k < 250; ++k)
        rects.push_back(EdgeROI(k % 4));
    const std::vector<std::optional<ROIData>> records = edge.doc->MeasureROIs(rects);
    ASSERT_EQ(records.size(), rects.size());
    for (size_t i = 0; i < rects.size(); ++i)
        ASSERT_TRUE(records[i] && records[i]->m_rect == rects[i]) << i;
    // A step after each hundred rectangles and after the last.
    ASSERT_EQ(host.progress.size(), 3u);
    EXPECT_EQ(host.progress[0].text, "Measuring, done 100 ROI");
    EXPECT_FLOAT_EQ(host.progress[0].fraction, 0.4f);
    EXPECT_EQ(host.progress[2].text, "Measuring, done 250 ROI");
    EXPECT_FLOAT_EQ(host.progress[2].fraction, 1.0f);
    // Nothing to measure shows nothing.
    host.progress.clear();
    EXPECT_TRUE(edge.doc->MeasureROIs({}).empty());
    EXPECT_TRUE(host.progress.empty());
}
