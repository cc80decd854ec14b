// What a document tells its views that it changed, so that a pane can skip work that a
// change does not touch.
#include "document/document_change.h"

#include "document/commands.h"
#include "document/image_document.h"
#include "hint_recording.h"
#include "support/document/edge_document.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace
{

using C = CDocumentChange;

using HintRecordingDocument = HintRecording<CImageDocument>;

} // namespace

TEST(DocumentChange, AHintSaysWhichPartsMayHaveChanged)
{
    const CDocumentChange current(C::CurrentROI);
    EXPECT_TRUE(ChangeTouches(&current, C::CurrentROI));
    EXPECT_TRUE(ChangeTouches(&current, C::CurrentROI | C::Image));
    EXPECT_FALSE(ChangeTouches(&current, C::ROIList | C::Image | C::Settings));
    // A view told nothing in particular redraws whatever it shows.
    const wxObject other;
    EXPECT_TRUE(ChangeTouches(nullptr, C::Image));
    EXPECT_TRUE(ChangeTouches(&other, C::ROIList));
}

TEST(DocumentChange, EachOperationTellsTheViewsWhatItChanged)
{
    const ScratchFolder folder;
    HintRecordingDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(SaveTestImage(MakeSlantedEdge(EdgeImageSpec()), folder, "edge.png")));
    EXPECT_EQ(doc.hints, std::vector<unsigned>{C::Everything});

    wxCommandProcessor& processor = *doc.GetCommandProcessor();
    doc.hints.clear();
    processor.Submit(new CROICommand(&doc, "Add ROI", ROIData(), EdgeRecords()[0], 0));
    processor.Submit(new CROICommand(&doc, "Add ROI", ROIData(), EdgeRecords()[1], 1));
    processor.Undo();
    processor.Submit(new CEraseAllCommand(&doc, "Delete all", doc.GetROIArray()));
    const unsigned list_change = C::ROIList | C::CurrentROI;
    EXPECT_EQ(doc.hints, std::vector<unsigned>(4, list_change));

    processor.Undo();
    processor.Redo();
    processor.Undo();
    doc.hints.clear();
    doc.NavigateNext();
    EXPECT_EQ(doc.hints, std::vector<unsigned>{C::CurrentROI});

    // Showing the best ROI also leaves the mean mode, a display setting.
    const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    doc.hints.clear();
    doc.ShowBestMTF50();
    EXPECT_EQ(doc.hints, std::vector<unsigned>{C::CurrentROI | C::Settings});
}
