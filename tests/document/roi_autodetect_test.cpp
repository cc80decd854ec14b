// Automatic detection on a synthetic chart: the found ROIs, their order, the progress
// shown on the status line and the undoable replacement of the document's list.
#include "document/roi_autodetect.h"

#include "document/image_document.h"
#include "document/roi_all_progress.h"
#include "support/document/edge_document.h"
#include "support/document/recording_host.h"
#include "support/default_detection.h"
#include "support/square_chart.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>

using namespace testsupport;

namespace
{

// One dark square on the centre of a 480 x 400 chart, 200 pixels a side, turned 5 degrees.
RGBImage Chart()
{
    // The chart is used both by DetectOnImage and by DetectAndMeasureROIs, so the tests compare
    // the raw detector with the full detection on the same pixels.
    ChartLayout spec;
    spec.width = 480;
    spec.height = 400;
    spec.sigma = 1.0;
    spec.squares = {{240, 200, 200, 5.0}};
    return MakeSquareChart(spec);
}

// Compares top edges only, so std::is_sorted with it accepts rectangles that share a top in any
// order.
bool ByTop(const wxRect& a, const wxRect& b)
{
    return a.y < b.y;
}

} // namespace

TEST(DetectAndMeasureROIs, MeasuresEveryRectangleTheDetectorFindsOrderedByTop)
{
    const RGBImage chart = Chart();
    std::vector<wxRect> expected;
    // The detector's boxes become rectangles of width x1 - x0 and height y1 - y0. The measured
    // list must hold each of them, in any order, and nothing else.
    for (const ROIBox& box : DetectOnImage(chart))
        expected.push_back(wxRect(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0));
    ASSERT_GE(expected.size(), 4u); // at least one run on each side of the square

    RecordingHost host;
    CROI_ALL_Progress progress(&host);
    std::vector<ROIData> found;
    // A desharp of 0.0 and no exif data; the progress object reports to the recording host.
    DetectAndMeasureROIs(ToWxImage(chart), found, 0.0, nullptr, &progress);

    const std::vector<wxRect> rects = ROIRects(found);
    EXPECT_TRUE(std::is_sorted(rects.begin(), rects.end(), ByTop));
    ASSERT_EQ(rects.size(), expected.size());
    for (const wxRect& r : expected)
        EXPECT_NE(std::find(rects.begin(), rects.end(), r), rects.end()) << r.x << " " << r.y;
    // Summing the vertical flags gives a count above zero and below the list's size only when both
    // vertical and horizontal edges were found on the turned square.
    int vertical = 0;
    for (const ROIData& roi : found)
    {
        ASSERT_TRUE(roi.mp_chromatic);
        ASSERT_TRUE(roi.mp_edge);
        vertical += roi.mp_edge->m_vertical_edge;
    }
    EXPECT_GT(vertical, 0);
    EXPECT_LT(vertical, static_cast<int>(found.size()));

    // The detector's steps, its last line and then the count, all on the status line.
    ASSERT_GE(host.progress.size(), 3u);
    // Every line but the last two comes from the detector's scan. Each must start with "Scanning,
    // found ", checked as a prefix with rfind at position 0.
    for (size_t k = 0; k + 2 < host.progress.size(); ++k)
        EXPECT_EQ(host.progress[k].text.rfind("Scanning, found ", 0), 0u) << host.progress[k].text;
    const RecordingHost::Progress& finalizing = host.progress[host.progress.size() - 2];
    EXPECT_EQ(finalizing.text, "Finalizing...");
    EXPECT_EQ(finalizing.fraction, 1.0f);
    EXPECT_EQ(host.progress.back().text, "Finished, found " + std::to_string(found.size()) + " ROI");
    EXPECT_EQ(host.progress.back().fraction, 0.0f);
}

TEST(DetectAndMeasureROIs, GivesTheSameListWithAnyNumberOfThreads)
{
    const wxImage chart = ToWxImage(Chart());
    std::vector<std::vector<wxRect>> lists;
    // The global OpenMP thread count is saved here and put back after the loop, so later tests run
    // with the default.
    const int threads = omp_get_max_threads();
    for (int n : {1, 4})
    {
        // One thread and then four. The lists must be equal element by element, order included,
        // not only as sets.
        omp_set_num_threads(n);
        std::vector<ROIData> found;
        DetectAndMeasureROIs(chart, found, 0.0, nullptr, nullptr);
        lists.push_back(ROIRects(found));
    }
    omp_set_num_threads(threads);
    EXPECT_EQ(lists[0], lists[1]);
}

TEST(DetectAndMeasureROIs, AnImageWithoutEdgesGivesNothing)
{
    // A default ChartLayout serves as an image with no edges at all.
    const RGBImage flat = MakeSquareChart(ChartLayout{});
    std::vector<ROIData> found;
    DetectAndMeasureROIs(ToWxImage(flat), found, 0.0, nullptr, nullptr);
    EXPECT_TRUE(found.empty());
    // An empty wxImage must not throw, and the list must still come back empty.
    DetectAndMeasureROIs(wxImage(), found, 0.0, nullptr, nullptr); // no image at all
    EXPECT_TRUE(found.empty());
}

TEST(SubmitAutoDetect, ReplacesTheListInOneUndoableStep)
{
    const ScratchFolder folder;
    const std::unique_ptr<CImageDocument> doc = OpenTestDocument(SaveTestImage(Chart(), folder, "chart.png"));
    ASSERT_TRUE(doc);
    // One ROI is added by hand before detection, so undo has a list to bring back.
    ASSERT_TRUE(doc->SubmitAdd(wxRect(310, 140, 60, 120))); // the square's right side
    const std::vector<ROIData> before = doc->GetROIArray();

    // The host must exist before the call so that it records the message boxes, the busy cursor
    // and the progress. No box is shown, the cursor is taken once and released.
    RecordingHost host;
    doc->SubmitAutoDetect();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.busy_begins, 1);
    EXPECT_EQ(host.busy_depth, 0);
    ASSERT_GE(doc->GetROIArray().size(), 4u);
    const std::vector<wxRect> rects = ROIRects(doc->GetROIArray());
    EXPECT_TRUE(std::is_sorted(rects.begin(), rects.end(), ByTop));
    EXPECT_EQ(doc->GetCurrentROIIndex(), doc->GetROINumber() - 1);
    EXPECT_EQ(doc->GetROIArray().front().mp_exif, doc->mp_exif);
    // The newest command in the history is the single replacement of the list.
    const wxCommand* last = static_cast<const wxCommand*>(doc->GetCommandProcessor()->GetCommands().GetLast()->GetData());
    EXPECT_EQ(last->GetName(), "Autodetect regions");

    doc->GetCommandProcessor()->Undo();
    ASSERT_EQ(doc->GetROIArray().size(), 1u);
    // The restored record holds the same chromatic pointer as before, so undo brings back the old
    // record instead of measuring it again.
    EXPECT_EQ(doc->GetROIArray()[0].mp_chromatic, before[0].mp_chromatic);
}
