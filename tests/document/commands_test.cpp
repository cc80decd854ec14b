// Undo and redo of the ROI commands through the document's command processor.
#include "document/commands.h"

#include "assertion_counter.h"
#include "document/image_document.h"
#include "support/document/edge_document.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// Which of the edge records a list holds, as "0 1 2".
std::string Ids(const std::vector<ROIData>& list)
{
    std::string ids;
    // An ROI is matched to an edge record by its chromatic-data pointer, so identity decides and
    // not equal values. An ROI that matches none of the first four records adds nothing, and an
    // empty list gives the empty string.
    for (const ROIData& roi : list)
        for (int k = 0; k < 4; ++k)
            if (roi.mp_chromatic == EdgeRecords()[k].mp_chromatic)
                ids += (ids.empty() ? "" : " ") + std::to_string(k);
    return ids;
}

// Runs one step of a case: "add K", "del", "cur K", "one K" (delete all, set ROI K),
// "set K ..." (replace the list, also by none), "clear" (delete all), "undo", "redo".
void RunStep(CImageDocument& doc, const std::string& step)
{
    std::istringstream in(step);
    std::string verb;
    in >> verb;
    std::vector<ROIData> rois;
    // Every number after the verb becomes an edge record, so "cur 1" also pushes record 1. The
    // index it sets is parsed again from the text after the three-letter verb.
    for (int k; in >> k;)
        rois.push_back(EdgeRecords()[k]);
    wxCommandProcessor& processor = *doc.GetCommandProcessor();
    // An add goes from an empty ROI to rois[0] at the index equal to the current count, so the new
    // ROI is appended at the end.
    if (verb == "add")
        processor.Submit(new CROICommand(&doc, "Add ROI", ROIData(), rois[0], doc.GetROINumber()));
    else if (verb == "del")
        doc.SubmitDelCurrent();
    else if (verb == "cur")
        doc.SetCurrentROI(std::stoi(step.substr(3)));
    else if (verb == "one")
        processor.Submit(new CEraseAllAndSetCommand(&doc, "Delete all, set ROI", doc.GetROIArray(), rois[0]));
    else if (verb == "set")
        processor.Submit(new CSetNewROIArrayCommand(&doc, "Autodetect regions", doc.GetROIArray(), rois));
    else if (verb == "clear")
        processor.Submit(new CEraseAllCommand(&doc, "Delete all", doc.GetROIArray()));
    else if (verb == "undo")
        processor.Undo();
    else if (verb == "redo")
        processor.Redo();
    else
        FAIL() << "unknown step " << step;
}

// The mean ROI and the field curves follow the list whenever it holds ROIs.
void ExpectSummaryOfList(const CImageDocument& doc)
{
    // An empty list has no mean ROI to compare with, so the check is skipped.
    if (doc.GetROIArray().empty())
        return;
    double sum = 0.0;
    for (const ROIData& roi : doc.GetROIArray())
        sum += roi.mp_chromatic->m_esf[200].g;
    // The mean's green ESF value at bin 200 must be the plain average over the list; for values
    // 0.2 and 0.4 it must be 0.3.
    EXPECT_NEAR(doc.GetMeanROI().mp_chromatic->m_esf[200].g, sum / doc.GetROINumber(), 1e-12);
    EXPECT_EQ(doc.GetFieldCurve10().m_points.size(), doc.GetROIArray().size());
    EXPECT_EQ(doc.GetFieldCurve30V().m_points.size(), doc.GetROIArray().size()); // all edges vertical
}

} // namespace

TEST(ROICommands, UndoAndRedoSequences)
{
    struct Case
    {
        std::vector<std::string> steps;
        std::string list;
        int current; // the current ROI's index; -1 without ROIs
    };
    // In "add 0, add 1, add 2, cur 1, del" the middle ROI goes and index 1 stays current, now
    // holding record 2. A "del" with no "cur" removes the last ROI, and the index moves to 1, the
    // new last one.
    const Case cases[] = {
        {{"add 0", "add 1", "add 2"}, "0 1 2", 2},
        {{"add 0", "add 1", "add 2", "undo", "undo", "undo"}, "", -1},
        {{"add 0", "add 1", "add 2", "undo", "undo", "undo", "redo", "redo", "redo"}, "0 1 2", 2},
        {{"add 0", "add 1", "add 2", "cur 1", "del"}, "0 2", 1},
        {{"add 0", "add 1", "add 2", "cur 1", "del", "undo"}, "0 1 2", 1},
        {{"add 0", "add 1", "add 2", "del"}, "0 1", 1},
        {{"add 0", "add 1", "add 2", "del", "undo"}, "0 1 2", 2},
        {{"add 0", "add 1", "add 2", "cur 0", "del", "undo", "redo"}, "1 2", 0},
        {{"one 0"}, "0", 0},
        {{"one 0", "undo"}, "", -1},
        {{"add 0", "add 1", "one 2"}, "2", 0},
        {{"add 0", "add 1", "one 2", "undo"}, "0 1", 0},
        {{"add 0", "add 1", "add 2", "clear"}, "", -1},
        {{"add 0", "add 1", "add 2", "clear", "undo"}, "0 1 2", 2},
        {{"add 0", "add 1", "add 2", "clear", "undo", "redo"}, "", -1},
        {{"add 0", "add 1", "cur 0", "set 2 3 1"}, "2 3 1", 2},
        {{"add 0", "add 1", "cur 0", "set 2 3 1", "undo"}, "0 1", 1},
        {{"set 2 3"}, "2 3", 1},
        {{"set 2 3", "undo"}, "", -1},
        {{"add 0", "add 1", "cur 0", "set"}, "0 1", 1}, // nothing measured again: the list stays
        {{"add 0", "add 1", "cur 0", "set", "undo"}, "0 1", 1},
        {{"add 0", "add 1", "undo", "add 2", "redo"}, "0 2", 1}, // a new command drops the redo
    };
    for (const Case& c : cases)
    {
        // A fresh EdgeDocument for each case keeps one case's ROI list and command history out of
        // the next.
        const EdgeDocument edge;
        CImageDocument& doc = *edge.doc;
        std::string trace;
        for (const std::string& step : c.steps)
        {
            RunStep(doc, step);
            // The steps run so far are printed with any failed check, which shows the step after
            // which the summary went wrong.
            trace += step + "; ";
            ExpectSummaryOfList(doc);
        }
        EXPECT_EQ(Ids(doc.GetROIArray()), c.list) << trace;
        EXPECT_EQ(doc.GetCurrentROIIndex(), c.current) << trace;
        // Even a case undone back to an empty list leaves the document marked modified.
        EXPECT_TRUE(doc.wxDocument::IsModified()) << trace;
    }
}

TEST(ROICommands, AnUndoneDeleteCutsTheSubImageOfTheROIItPutsBack)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    // Record 1 is deleted while it is current, and then ROI 0 becomes current. The undo must put
    // record 1 back at index 1 and make it current again, with the edge rectangle cut for it and
    // not for ROI 0.
    for (const char* step : {"add 0", "add 1", "add 2", "cur 1", "del", "cur 0"})
        RunStep(doc, step);
    doc.GetCommandProcessor()->Undo();
    EXPECT_EQ(doc.GetCurrentROIIndex(), 1);
    EXPECT_EQ(doc.GetEdgeRect(), EdgeROI(1));
}

TEST(ROICommands, AnIndexOutsideTheListChangesNothing)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    doc.SetROIArray({EdgeRecords()[0], EdgeRecords()[1]});
    // The counter is made after the setup, so only assertions raised by the out-of-range commands
    // are recorded.
    const AssertionCounter assertions;
    wxCommandProcessor& processor = *doc.GetCommandProcessor();

    // A delete of ROI 5 of 2, and of ROI -1.
    for (int index : {5, -1})
    {
        // A delete command carries the ROI it would remove as the old value and an empty ROI as
        // the new value. With index 5 or -1, neither submitting it nor undoing it may change the
        // list.
        processor.Submit(new CROICommand(&doc, "Delete ROI", EdgeRecords()[3], ROIData(), index));
        EXPECT_EQ(Ids(doc.GetROIArray()), "0 1") << index;
        processor.Undo(); // would insert at the index
        EXPECT_EQ(Ids(doc.GetROIArray()), "0 1") << index;
    }
    // Both recorded conditions come from index 5: the first from the delete, which needs the index
    // below the count, and the second from its undo, which also allows an index equal to the
    // count.
    ASSERT_EQ(AssertionCounter::Conditions().size(), 2u); // -1 passes both checks
    EXPECT_EQ(AssertionCounter::Conditions()[0], "mp_doc->GetROINumber() > m_num && !m_old_rect.IsEmpty()");
    EXPECT_EQ(AssertionCounter::Conditions()[1], "mp_doc->GetROINumber() >= m_num && !m_old_rect.IsEmpty()");
}
