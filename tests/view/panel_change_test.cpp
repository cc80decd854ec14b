#include "view/panel_change.h"

#include "document/roi_batch.h"
#include "support/document/edge_document.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Distinct addresses standing for documents and commands; only compared, never read through.
char g_tags[8];

const CImageDocument* Doc(int n)
{
    return reinterpret_cast<const CImageDocument*>(&g_tags[n]);
}

const wxCommand* Command(int n)
{
    return reinterpret_cast<const wxCommand*>(&g_tags[4 + n]);
}

// A still image of document 0 with two ROIs, the second current, at undo position 1.
PanelSnapshot Base()
{
    PanelSnapshot s;
    s.doc = Doc(0);
    s.progress = -1.0;
    s.edge_rect = wxRect(10, 20, 60, 60);
    s.roi_count = 2;
    s.command = Command(1);
    return s;
}

template <class Change>
PanelSnapshot With(Change change)
{
    PanelSnapshot s = Base();
    change(s);
    return s;
}

// One idle event: the active document's state, or none.
using Step = std::optional<PanelSnapshot>;

struct Case
{
    std::string name;
    std::vector<Step> steps;
    std::vector<PanelRefresh> expected; // one per step
};

const PanelRefresh kNone = PanelRefresh::None;
const PanelRefresh kShow = PanelRefresh::Document;
const PanelRefresh kEmpty = PanelRefresh::NoDocument;

const double kNaN = std::nan("");

std::vector<Case> Cases()
{
    const PanelSnapshot base = Base();
    return {
        {"FirstDocumentIsShownThenNothingWhileItStays", {base, base, base}, {kShow, kNone, kNone}},
        {"NoDocumentFromTheStartDoesNothing", {std::nullopt, std::nullopt}, {kNone, kNone}},
        {"LastDocumentGoneGivesOneEmptyUpdate",
         {base, std::nullopt, std::nullopt, std::nullopt},
         {kShow, kEmpty, kNone, kNone}},
        {"SameDocumentBackAfterNoneIsShownAgain", {base, std::nullopt, base}, {kShow, kEmpty, kShow}},
        {"OtherDocumentInAnEqualStateIsShown", {base, With([](PanelSnapshot& s) { s.doc = Doc(1); })}, {kShow, kShow}},
        {"VideoFrameChange", {base, With([](PanelSnapshot& s) { s.progress = 0.25; })}, {kShow, kShow}},
        // Not a number never equals itself: every idle event shows it again.
        {"ProgressNotANumberCountsAsAChangeEachTime",
         {With([](PanelSnapshot& s) { s.progress = kNaN; }), With([](PanelSnapshot& s) { s.progress = kNaN; })},
         {kShow, kShow}},
        // Another ROI selected with the mouse: same count, another rectangle.
        {"OtherCurrentROI",
         {base, With([](PanelSnapshot& s) { s.edge_rect = wxRect(10, 90, 60, 60); })},
         {kShow, kShow}},
        {"ROIAdded", {base, With([](PanelSnapshot& s) { s.roi_count = 3; })}, {kShow, kShow}},
        // Undo moves the undo position back, redo forward again to where it was: two updates
        // although the document ends as it started.
        {"UndoThenRedoGiveTwoUpdates",
         {base, With([](PanelSnapshot& s) { s.command = Command(0); }), base},
         {kShow, kShow, kShow}},
        {"UndoOfTheFirstCommandLeavesNoCurrentCommand",
         {base, With([](PanelSnapshot& s) { s.command = nullptr; })},
         {kShow, kShow}},
        // ROIs added in one go: the list was seen complete before the summary was rebuilt.
        {"SummaryRebuilt", {base, With([](PanelSnapshot& s) { s.summary_revision = 1; })}, {kShow, kShow}},
        {"MeanModeSwitchedOnAndOff",
         {base, With([](PanelSnapshot& s) { s.mean_mode = true; }), base},
         {kShow, kShow, kShow}},
    };
}

class PanelChange : public testing::TestWithParam<Case>
{
};

TEST_P(PanelChange, RefreshesExactlyWhenTheShownStateChanged)
{
    const Case& c = GetParam();
    ASSERT_EQ(c.steps.size(), c.expected.size());
    CPanelChangeDetector detector;
    for (size_t i = 0; i < c.steps.size(); ++i)
    {
        const PanelSnapshot* now = c.steps[i] ? &*c.steps[i] : nullptr;
        EXPECT_EQ(detector.Check(now), c.expected[i]) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelChange, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The same rules over a real document and its command processor.
class PanelChangeOfDocument : public testing::Test
{
protected:
    PanelRefresh Idle() { return m_detector.Check(&(m_now = TakePanelSnapshot(*m_edge.doc))); }

    EdgeDocument m_edge;
    CPanelChangeDetector m_detector;
    PanelSnapshot m_now;
};

TEST_F(PanelChangeOfDocument, SnapshotReadsTheDocument)
{
    ASSERT_TRUE(m_edge.doc->SubmitAdd(EdgeROI(0)));
    ASSERT_TRUE(m_edge.doc->SubmitAdd(EdgeROI(1)));
    const PanelSnapshot s = TakePanelSnapshot(*m_edge.doc);
    EXPECT_EQ(s.doc, m_edge.doc.get());
    EXPECT_EQ(s.progress, -1.0); // a still image
    EXPECT_EQ(s.edge_rect, EdgeROI(1));
    EXPECT_EQ(s.roi_count, 2);
    EXPECT_EQ(s.command, m_edge.doc->GetCommandProcessor()->GetCurrentCommand());
    EXPECT_NE(s.command, nullptr);
}

TEST_F(PanelChangeOfDocument, UndoAndRedoOfADeletionUpdateTwice)
{
    ASSERT_TRUE(m_edge.doc->SubmitAdd(EdgeROI(0)));
    ASSERT_TRUE(m_edge.doc->SubmitAdd(EdgeROI(1)));
    ASSERT_TRUE(m_edge.doc->SubmitDelCurrent());
    EXPECT_EQ(Idle(), kShow);
    EXPECT_EQ(Idle(), kNone);

    wxCommandProcessor& processor = *m_edge.doc->GetCommandProcessor();
    ASSERT_TRUE(processor.Undo());
    EXPECT_EQ(Idle(), kShow);
    ASSERT_TRUE(processor.Redo());
    EXPECT_EQ(Idle(), kShow);
    EXPECT_EQ(Idle(), kNone);
}

TEST_F(PanelChangeOfDocument, MeanModeOfTheDocumentsIsWatched)
{
    testsupport::ScopedValue<bool> mean(CImageDocument::m_use_mean_data, false);
    ASSERT_TRUE(m_edge.doc->SubmitAdd(EdgeROI(0)));
    EXPECT_EQ(Idle(), kShow);
    CImageDocument::m_use_mean_data = true;
    EXPECT_EQ(Idle(), kShow);
    CImageDocument::m_use_mean_data = false;
    EXPECT_EQ(Idle(), kShow);
    EXPECT_EQ(Idle(), kNone);
}

TEST_F(PanelChangeOfDocument, ROIsAddedInOneGoAreShownAgainWithTheirSummary)
{
    {
        CROIBatch batch(*m_edge.doc);
        ASSERT_TRUE(m_edge.doc->SubmitAdd(EdgeROI(0)));
        ASSERT_TRUE(m_edge.doc->SubmitAdd(EdgeROI(1)));
        // An idle pass within the batch (a message box over a workspace being read).
        EXPECT_EQ(Idle(), kShow);
    }
    EXPECT_EQ(Idle(), kShow);
    EXPECT_EQ(Idle(), kNone);
}

} // namespace
