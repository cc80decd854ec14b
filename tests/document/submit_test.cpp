// Measuring rectangles into a document through its submit operations: what reaches the
// list and the undo history, and what is refused.
#include "document/image_document.h"

#include "document/vltx_exception.h"
#include "support/document/edge_document.h"
#include "support/document/recording_host.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testsupport;

namespace
{

// The names of the commands in the document's history, oldest first.
std::vector<std::string> History(const CImageDocument& doc)
{
    // Names are turned into UTF-8 std::string so they compare directly with string literals.
    std::vector<std::string> names;
    for (const wxObject* object : doc.GetCommandProcessor()->GetCommands())
        names.push_back(static_cast<const wxCommand*>(object)->GetName().utf8_string());
    return names;
}

// Adds the edge's first count rectangles, one command each.
void AddEdgeROIs(CImageDocument& doc, int count)
{
    // The result of SubmitAdd is not checked here, since the callers pass only rectangles that
    // measure.
    for (int k = 0; k < count; ++k)
        doc.SubmitAdd(EdgeROI(k));
}

// Flattens the document's image under a rectangle to the dark level, so that its edge is gone.
void Flatten(CImageDocument& doc, const wxRect& r)
{
    // The current image is copied, the copy is changed, and ownership passes to SetImage. The
    // value 40 is the dark level of the edge image.
    auto image = std::make_unique<wxImage>(*doc.GetImage());
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            image->SetRGB(x, y, 40, 40, 40);
    doc.SetImage(std::move(image));
}

} // namespace

TEST(Submit, AddMeasuresTheRectangleAndMakesItCurrent)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    // A level of 40 is in force when both adds are made, so it is copied into their records.
    const ScopedValue<int> level(CImageDocument::m_level, 40);
    EXPECT_TRUE(doc.SubmitAdd(EdgeROI(0)));
    EXPECT_TRUE(doc.SubmitAdd(EdgeROI(2)));
    EXPECT_EQ(ROIRects(doc.GetROIArray()), (std::vector<wxRect>{EdgeROI(0), EdgeROI(2)}));
    EXPECT_EQ(doc.GetCurrentROIIndex(), 1);
    EXPECT_EQ(doc.GetEdgeRect(), EdgeROI(2));
    EXPECT_EQ(doc.GetROIArray()[1].m_mtf_level, 40);
    EXPECT_EQ(doc.GetROIArray()[1].mp_exif, doc.mp_exif);
    EXPECT_EQ(History(doc), (std::vector<std::string>{"Add ROI", "Add ROI"}));

    // Undoing the second add moves the current index back to 0, and the edge rectangle follows it.
    doc.GetCommandProcessor()->Undo();
    EXPECT_EQ(ROIRects(doc.GetROIArray()), (std::vector<wxRect>{EdgeROI(0)}));
    EXPECT_EQ(doc.GetCurrentROIIndex(), 0);
    EXPECT_EQ(doc.GetEdgeRect(), EdgeROI(0));
}

TEST(Submit, ARectangleWithoutAnEdgeChangesNothing)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    // One ROI is added first, so the test can check that neither the list nor the history changes.
    doc.SubmitAdd(EdgeROI(1));
    // The second rectangle runs past the right and bottom of the 200 x 240 image.
    for (const wxRect& r : {FlatROI(), wxRect(150, 200, 60, 60)})
    {
        try
        {
            doc.SubmitAdd(r);
            ADD_FAILURE() << "no exception";
        }
        catch (const _VLTX_EXCEPTION& e)
        {
            EXPECT_EQ(e.m_message, "Sorry, edge not found. Please select another ROI.");
        }
        // SubmitAdd and SubmitDeleteAllAdd throw, while TrySubmitAdd reports the same refusal by
        // returning false.
        EXPECT_THROW(doc.SubmitDeleteAllAdd(r), _VLTX_EXCEPTION);
        EXPECT_FALSE(doc.TrySubmitAdd(r));
    }
    EXPECT_EQ(ROIRects(doc.GetROIArray()), (std::vector<wxRect>{EdgeROI(1)}));
    EXPECT_EQ(History(doc), (std::vector<std::string>{"Add ROI"}));
}

TEST(Submit, DeleteAllAddReplacesTheListInOneStep)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    AddEdgeROIs(doc, 2);
    // Two ROIs are replaced by one in a single command, so one undo brings both back.
    doc.SubmitDeleteAllAdd(EdgeROI(3));
    EXPECT_EQ(ROIRects(doc.GetROIArray()), (std::vector<wxRect>{EdgeROI(3)}));
    EXPECT_EQ(doc.GetCurrentROIIndex(), 0);
    EXPECT_EQ(History(doc).back(), "Delete all, set ROI");
    doc.GetCommandProcessor()->Undo();
    EXPECT_EQ(ROIRects(doc.GetROIArray()), (std::vector<wxRect>{EdgeROI(0), EdgeROI(1)}));
}

TEST(Submit, DelCurrentDeletesTheCurrentROI)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    // With no ROIs, deleting the current one returns false and adds no command.
    EXPECT_FALSE(doc.SubmitDelCurrent());
    EXPECT_TRUE(History(doc).empty());

    AddEdgeROIs(doc, 3);
    doc.SetCurrentROI(7); // the last
    EXPECT_TRUE(doc.SubmitDelCurrent());
    EXPECT_EQ(ROIRects(doc.GetROIArray()), (std::vector<wxRect>{EdgeROI(0), EdgeROI(1)}));
    EXPECT_EQ(History(doc).back(), "Delete ROI");
}

TEST(Submit, RecalculateAllMeasuresAgainWithTheSettingsInForce)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    AddEdgeROIs(doc, 3);
    const std::vector<ROIData> before = doc.GetROIArray();

    // The level is raised and ROI 1 is flattened only after the adds. Recalculating then drops ROI
    // 1, keeps the others in order and gives them the new level.
    const ScopedValue<int> level(CImageDocument::m_level, 65);
    Flatten(doc, EdgeROI(1)); // ROI 1 no longer measures
    doc.SubmitRecalculateAll();
    EXPECT_EQ(ROIRects(doc.GetROIArray()), (std::vector<wxRect>{EdgeROI(0), EdgeROI(2)}));
    for (const ROIData& roi : doc.GetROIArray())
        EXPECT_EQ(roi.m_mtf_level, 65);
    EXPECT_EQ(History(doc).back(), "Recalculate all the regions");

    // Undo restores the earlier records themselves, with the same chromatic pointers.
    doc.GetCommandProcessor()->Undo();
    ASSERT_EQ(doc.GetROIArray().size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(doc.GetROIArray()[k].mp_chromatic, before[k].mp_chromatic) << k;
}

TEST(Submit, RecalculateAllWhenNothingMeasuresKeepsTheList)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    AddEdgeROIs(doc, 2);
    const std::vector<ROIData> before = doc.GetROIArray();
    // Once the whole image is flattened, no rectangle measures. The old records are kept as they
    // were, yet the command still enters the history.
    Flatten(doc, wxRect(0, 0, 200, 240));
    doc.SubmitRecalculateAll();
    EXPECT_EQ(History(doc).back(), "Recalculate all the regions");
    EXPECT_EQ(doc.GetROIArray()[0].mp_chromatic, before[0].mp_chromatic);
    EXPECT_EQ(doc.GetROIArray().size(), 2u);
    doc.GetCommandProcessor()->Undo();
    EXPECT_EQ(doc.GetROIArray().size(), 2u);
    EXPECT_EQ(doc.GetROIArray()[1].mp_chromatic, before[1].mp_chromatic);

    // A document without ROIs submits the command all the same.
    const EdgeDocument empty;
    // A document with no ROIs also records the command.
    empty.doc->SubmitRecalculateAll();
    EXPECT_EQ(History(*empty.doc), (std::vector<std::string>{"Recalculate all the regions"}));
    EXPECT_TRUE(empty.doc->GetROIArray().empty());
}

TEST(Submit, AutoDetectWithoutEdgesSaysSoUnderTheBusyCursor)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    doc.SubmitAdd(EdgeROI(1));
    Flatten(doc, wxRect(0, 0, 200, 240));
    // The host must exist before the call so that it records the box and the cursor.
    RecordingHost host;
    doc.SubmitAutoDetect();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Sorry, couldn't find any ROI. Check ROI autodetection settings: menu Settings/Auto ROI settings");
    EXPECT_EQ(host.messages[0].caption, "Error");
    EXPECT_EQ(host.messages[0].style, wxOK | wxICON_ERROR);
    // The box is shown while the busy cursor is still on, and the cursor is released only after
    // it.
    EXPECT_EQ(host.busy_depth_at_message, 1); // the cursor goes only after the box
    EXPECT_EQ(host.busy_begins, 1);
    EXPECT_EQ(host.busy_depth, 0);
    // A failed detection adds no command and leaves the one ROI in place.
    EXPECT_EQ(History(doc), (std::vector<std::string>{"Add ROI"}));
    EXPECT_EQ(doc.GetROIArray().size(), 1u);
}
