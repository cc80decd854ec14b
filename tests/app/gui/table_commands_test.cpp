// The results table commands of the main frame: the rows they add from the open documents,
// the rows they remove, what they tell the table pane, and the keys that run them.
#include "app/frame/main_frame.h"
#include "document/image_document.h"
#include "fake_results_pane.h"
#include "key_recorder.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "table/results_list.h"
#include "table/row_grid.h"
#include "table/table_bar.h"
#include "view/image/image_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using testsupport::FocusWindow;
using testsupport::PressKey;
using testsupport::PumpEvents;

using Calls = std::vector<std::string>;

class TableCommandsTest : public MainFrameTest
{
protected:
    TableCommandsTest() : MainFrameTest(wxCLASSINFO(CImageView))
    {
        g_results.Clear();
        // Each test adds the table pane it needs, if any.
        RemovePane("TablePanel");
    }
    ~TableCommandsTest() override { g_results.Clear(); }

    // The edge image as the named file, measured in rects. Rows of two such images differ
    // only where their ROIs do: the file name is not part of a row's key.
    CImageDocument* OpenMeasuredImage(const std::string& name, const std::vector<wxRect>& rects)
    {
        mp_manager->CreateDocument(ImageFile(name), wxDOC_SILENT);
        PumpEvents();
        auto* doc = dynamic_cast<CImageDocument*>(mp_manager->GetDocumentsVector().back());
        for (const wxRect& rect : rects)
            EXPECT_TRUE(doc->TrySubmitAdd(rect));
        return doc;
    }
    template <class Pane>
    Pane* AddTablePane(Pane* pane)
    {
        mp_frame->GetPaneManager().AddPane(pane, wxAuiPaneInfo().Name("TablePanel").Bottom().BestSize(600, 200));
        mp_frame->GetPaneManager().Update();
        PumpEvents();
        return pane;
    }
    CTableBar* AddTableBar()
    {
        auto* bar = new CTableBar(mp_frame);
        bar->Init(*mp_frame);
        return AddTablePane(bar);
    }
    // Rows told apart by their left edge 0 .. count - 1, added to the list and the pane.
    void FillTable(int count, IResultsGrid& grid)
    {
        for (int k = 0; k < count; ++k)
        {
            ResultRecord row;
            row.m_left = k;
            g_results.Add(row);
        }
        grid.NotifyRowsAppended(count);
    }
    std::vector<int32_t> Lefts()
    {
        std::vector<int32_t> lefts;
        for (const ResultRecord& row : g_results.Rows())
            lefts.push_back(row.m_left);
        return lefts;
    }
};

} // namespace

TEST_F(TableCommandsTest, AddDataTwiceAddsTheRowsOnce)
{
    FakeResultsPane* pane = AddTablePane(new FakeResultsPane(mp_frame));
    OpenMeasuredImage("edge.png", {EdgeROI(0), EdgeROI(1), EdgeROI(2)});
    RunCommand(ID_TABLE_ADD);
    RunCommand(ID_TABLE_ADD);
    EXPECT_EQ(g_results.Size(), 3u);
    // The second time the pane hears that no row came.
    EXPECT_EQ(pane->calls, (Calls{"appended 3", "fit", "appended 0", "fit"}));
}

TEST_F(TableCommandsTest, AddAllTakesTheDocumentsInTheManagersOrder)
{
    FakeResultsPane* pane = AddTablePane(new FakeResultsPane(mp_frame));
    OpenMeasuredImage("first.png", {EdgeROI(0), EdgeROI(1)});
    OpenMeasuredImage("second.png", {EdgeROI(2), EdgeROI(3), wxRect(74, 0, 60, 60)});
    RunCommand(ID_TABLE_ADD_ALL);
    ASSERT_EQ(g_results.Size(), 5u);
    std::vector<wxString> names;
    for (const ResultRecord& row : g_results.Rows())
        names.push_back(row.m_name);
    EXPECT_EQ(names, (std::vector<wxString>{"first.png", "first.png", "second.png", "second.png", "second.png"}));
    EXPECT_EQ(pane->calls, (Calls{"appended 2", "fit", "appended 3", "fit"}));

    // Without the table pane the rows are added all the same.
    mp_frame->GetPaneManager().DetachPane(pane);
    pane->Destroy();
    g_results.Clear();
    RunCommand(ID_TABLE_ADD_ALL);
    EXPECT_EQ(g_results.Size(), 5u);
}

TEST_F(TableCommandsTest, RemoveSelectedKeepsTheOtherRowsInOrder)
{
    CTableBar* bar = AddTableBar();
    FillTable(5, *bar);
    CRowGrid& grid = *bar->GetGrid();

    // Single cells are no rows.
    grid.SelectBlock(1, 1, 3, 2);
    EXPECT_FALSE(mp_frame->IsCommandEnabled(ID_TABLE_REMOVE_SELECTED));

    grid.ClearSelection();
    grid.SelectRow(1);
    grid.SelectRow(3, true);
    EXPECT_TRUE(mp_frame->IsCommandEnabled(ID_TABLE_REMOVE_SELECTED));
    RunCommand(ID_TABLE_REMOVE_SELECTED);
    EXPECT_EQ(Lefts(), (std::vector<int32_t>{0, 2, 4}));
    EXPECT_EQ(grid.GetNumberRows(), 3);
}

TEST_F(TableCommandsTest, RemoveAllEmptiesTheTableInOneStep)
{
    RunCommand(ID_TABLE_REMOVE_ALL);
    FakeResultsPane detached(mp_frame);
    FillTable(7, detached);
    // Without the table pane nothing is removed.
    RunCommand(ID_TABLE_REMOVE_ALL);
    EXPECT_EQ(g_results.Size(), 7u);

    FakeResultsPane* pane = AddTablePane(new FakeResultsPane(mp_frame));
    EXPECT_TRUE(mp_frame->IsCommandEnabled(ID_TABLE_REMOVE_ALL));
    RunCommand(ID_TABLE_REMOVE_ALL);
    EXPECT_EQ(g_results.Size(), 0u);
    EXPECT_EQ(pane->calls, (Calls{"deleted 0 7"}));
    EXPECT_FALSE(mp_frame->IsCommandEnabled(ID_TABLE_REMOVE_ALL));
}

// The table's keys while the image window has the focus: Insert adds the image's rows,
// Ctrl-Insert those of every image, Delete the selected rows and Ctrl-Delete all of them.
TEST_F(TableCommandsTest, TheTableKeysActFromTheImageWindow)
{
    CTableBar* bar = AddTableBar();
    OpenMeasuredImage("first.png", {EdgeROI(0), EdgeROI(1)});
    OpenMeasuredImage("second.png", {EdgeROI(2)});
    const KeyRecorder canvas_keys(ImageWindow(1));
    ASSERT_TRUE(FocusWindow(ImageWindow(1)));

    PressKey(WXK_INSERT);
    EXPECT_EQ(g_results.Size(), 1u); // the active image: the second
    PressKey(WXK_INSERT, wxMOD_CONTROL);
    EXPECT_EQ(g_results.Size(), 3u);
    EXPECT_EQ(bar->GetGrid()->GetNumberRows(), 3);

    bar->GetGrid()->SelectRow(0);
    PressKey(WXK_DELETE);
    ASSERT_EQ(g_results.Size(), 2u);
    EXPECT_EQ(g_results.Rows()[0].m_name, "first.png");

    PressKey(WXK_DELETE, wxMOD_CONTROL);
    EXPECT_EQ(g_results.Size(), 0u);
    EXPECT_EQ(bar->GetGrid()->GetNumberRows(), 0);
    for (int key : {int(WXK_INSERT), int(WXK_DELETE)})
        EXPECT_FALSE(canvas_keys.Got(key)) << key; // the commands' alone
}
