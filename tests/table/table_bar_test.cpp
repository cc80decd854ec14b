// The results table pane in a frame: what the table commands' notifications make the grid
// show, its read-only behaviour, and the context menu it pops up on the frame.
#include "table/table_bar.h"

#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "table/measurements_grid_table.h"
#include "table/results_list.h"
#include "table/row_grid.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using testsupport::PumpEvents;
using testsupport::WaitUntil;

// Row k of a table: file name "image_k.jpg", a k-pixel-wide box and an MTF50 of 1000 + k LPH,
// so that no two rows share a key.
ResultRecord Row(int k)
{
    ResultRecord row;
    row.m_name = wxString::Format("image_%d.jpg", k);
    row.m_box_w = k;
    row.m_box_h = 80;
    row.m_mtf50_lph = 1000 + k;
    return row;
}

std::vector<ResultRecord> Rows(int first, int count)
{
    std::vector<ResultRecord> rows;
    for (int k = first; k < first + count; ++k)
        rows.push_back(Row(k));
    return rows;
}

std::vector<std::string> RowLabels(wxGrid& grid)
{
    std::vector<std::string> labels;
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        labels.push_back(grid.GetRowLabelValue(row).utf8_string());
    return labels;
}

// A frame holding nothing but the pane, shown, over an empty results list.
class TableBar : public testing::Test
{
protected:
    void SetUp() override
    {
        g_results.Clear();
        m_frame = new wxFrame(nullptr, wxID_ANY, "Results", wxPoint(40, 40), wxSize(900, 420));
        m_bar = new CTableBar(m_frame);
        m_bar->Init(*m_frame);
        m_frame->Show();
        // The window manager sizes the frame in its own time; the frame then fills it with the pane.
        ASSERT_TRUE(WaitUntil(
            [this] { return m_bar->GetSize().y > 300 && m_bar->GetSize() == m_frame->GetClientSize(); }));
        m_grid = m_bar->GetGrid();
        ASSERT_NE(m_grid, nullptr);
    }
    void TearDown() override
    {
        m_frame->Destroy();
        PumpEvents();
        g_results.Clear();
    }

    wxFrame* m_frame = nullptr;
    CTableBar* m_bar = nullptr;
    CRowGrid* m_grid = nullptr;
};

} // namespace

TEST_F(TableBar, StartsAsAReadOnlyGridOverTheEmptyList)
{
    EXPECT_EQ(m_grid->GetName(), "grid");
    EXPECT_EQ(m_grid->GetParent(), m_bar);
    EXPECT_TRUE(m_grid->HasFlag(wxWANTS_CHARS));
    EXPECT_EQ(m_grid->GetBorder(), wxBORDER_STATIC);
    EXPECT_NE(dynamic_cast<CMeasurementsGridTable*>(m_grid->GetTable()), nullptr);
    EXPECT_EQ(m_grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
    EXPECT_FALSE(m_grid->IsEditable());
    EXPECT_TRUE(m_grid->CanDragColMove());
    EXPECT_FALSE(m_grid->CanDragGridRowEdges());
    int horizontal = 0;
    int vertical = 0;
    m_grid->GetRowLabelAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_LEFT);
    EXPECT_EQ(vertical, wxALIGN_CENTRE);

    EXPECT_EQ(m_grid->GetNumberRows(), 0);
    EXPECT_EQ(m_grid->GetNumberCols(), 9);
    EXPECT_EQ(m_grid->GetColLabelValue(8), "MTF at Nyq.");
}

// No column label is cut off, and no column is narrower than the toolkit's default.
TEST_F(TableBar, EveryColumnIsWideEnoughForItsLabel)
{
    wxClientDC dc(m_grid->GetGridColLabelWindow());
    dc.SetFont(m_grid->GetLabelFont());
    for (int col = 0; col < m_grid->GetNumberCols(); ++col)
    {
        EXPECT_GT(m_grid->GetColSize(col), dc.GetTextExtent(m_grid->GetColLabelValue(col)).x) << "column " << col;
        EXPECT_GE(m_grid->GetColSize(col), m_grid->GetDefaultColSize()) << "column " << col;
    }
}

TEST_F(TableBar, RowsAddedToTheListAppearWithTheirTextsAndLabels)
{
    ResultRecord named = Row(120);
    named.m_name = "a rather long file name of a test chart.jpg";
    named.m_dist_center = 0.46;
    EXPECT_EQ(AddResultRows({Row(7), named, Row(7)}, g_results, m_bar), 2u);

    ASSERT_EQ(m_grid->GetNumberRows(), 2);
    EXPECT_EQ(RowLabels(*m_grid),
              (std::vector<std::string>{"image_7.jpg", "a rather long file name of a test chart.jpg"}));
    // "%dx%d" of the box; "%.1f" of the stored fraction 0.46 and of 1000 + 120 LPH.
    EXPECT_EQ(m_grid->GetCellValue(1, 0), "120x80");
    EXPECT_EQ(m_grid->GetCellValue(1, 1), "0.5");
    EXPECT_EQ(m_grid->GetCellValue(1, 4), "1120.0");

    // The box size reads like the names; the figures line up at their decimal points.
    int horizontal = 0;
    int vertical = 0;
    m_grid->GetCellAlignment(1, 0, &horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_LEFT);
    for (int col = 1; col < 9; ++col)
    {
        m_grid->GetCellAlignment(1, col, &horizontal, &vertical);
        EXPECT_EQ(horizontal, wxALIGN_RIGHT) << "column " << col;
    }

    // The row-label column was fitted to the longest name.
    wxClientDC dc(m_grid->GetGridRowLabelWindow());
    dc.SetFont(m_grid->GetLabelFont());
    EXPECT_GT(m_grid->GetRowLabelSize(), dc.GetTextExtent(named.m_name).x);

    EXPECT_TRUE(testsupport::RepaintAndWait(*m_grid->GetGridWindow()));
}

// Rows 1 and 3 of five go; the rows that were 0, 2 and 4 stay, in that order.
TEST_F(TableBar, RemovesTheWhollySelectedRows)
{
    AddResultRows(Rows(0, 5), g_results, m_bar);
    m_grid->SelectBlock(1, 1, 2, 2);
    EXPECT_TRUE(m_bar->GetSelectedRows().empty()) << "single cells are no selected rows";

    m_grid->SelectRow(3);
    m_grid->SelectRow(1, true);
    EraseSelectedResultRows(g_results, *m_bar);
    EXPECT_EQ(RowLabels(*m_grid), (std::vector<std::string>{"image_0.jpg", "image_2.jpg", "image_4.jpg"}));
    EXPECT_EQ(m_grid->GetCellValue(2, 0), "4x80");

    ClearResultRows(g_results, *m_bar);
    EXPECT_EQ(m_grid->GetNumberRows(), 0);
    EXPECT_TRUE(testsupport::RepaintAndWait(*m_grid->GetGridWindow()));
}

TEST_F(TableBar, TypingIntoACellChangesNothing)
{
    AddResultRows(Rows(3, 1), g_results, m_bar);
    m_grid->SetGridCursor(0, 0);
    ASSERT_TRUE(testsupport::FocusWindow(*m_grid));
    testsupport::PressKey('9');
    testsupport::PressKey(WXK_F2);
    testsupport::PressKey(WXK_RETURN);
    EXPECT_FALSE(m_grid->IsCellEditControlShown());
    EXPECT_EQ(m_grid->GetCellValue(0, 0), "3x80");
    EXPECT_EQ(g_results.Rows().front().m_box_w, 3);
}

TEST_F(TableBar, FiveThousandRowsAppendedAtOnceAreAllThere)
{
    EXPECT_EQ(AddResultRows(Rows(1, 5000), g_results, m_bar), 5000u);
    ASSERT_EQ(m_grid->GetNumberRows(), 5000);
    m_grid->MakeCellVisible(4999, 0);
    EXPECT_TRUE(testsupport::RepaintAndWait(*m_grid->GetGridWindow()));
    EXPECT_TRUE(m_grid->IsVisible(4999, 0));
    EXPECT_EQ(m_grid->GetRowLabelValue(4999), "image_5000.jpg");
    EXPECT_EQ(m_grid->GetCellValue(4999, 0), "5000x80");
}

// Before Init the pane has no grid: the commands' notifications go nowhere.
TEST(TableBarWithoutGrid, IgnoresNotifications)
{
    g_results.Clear();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Results");
    auto* bar = new CTableBar(frame);
    EXPECT_EQ(AddResultRows(Rows(0, 2), g_results, bar), 2u);
    EXPECT_TRUE(bar->GetSelectedRows().empty());
    ClearResultRows(g_results, *bar);
    EXPECT_EQ(g_results.Size(), 0u);
    frame->Destroy();
    PumpEvents();
}

namespace
{

// What the frame saw of the popup menus: the menu's items and the window it was shown on
// when it opened, and the commands it received.
class MenuWatch
{
public:
    explicit MenuWatch(wxFrame& frame) : m_frame(frame)
    {
        m_frame.Bind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        m_frame.Bind(wxEVT_MENU, &MenuWatch::OnCommand, this);
        m_key_timer.Bind(wxEVT_TIMER, &MenuWatch::OnKeyTimer, this);
    }
    ~MenuWatch()
    {
        m_frame.Unbind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        m_frame.Unbind(wxEVT_MENU, &MenuWatch::OnCommand, this);
    }

    // The key to press once a menu is open.
    void PressWhenOpen(int key) { m_key = key; }

    std::vector<std::string> items; // labels; "-" for a separator
    wxWindow* shown_on = nullptr;
    std::vector<int> commands;

private:
    void OnOpen(wxMenuEvent& event)
    {
        const wxMenu* menu = event.GetMenu();
        if (menu == nullptr)
            return;
        items.clear();
        for (const wxMenuItem* item : menu->GetMenuItems())
            items.push_back(item->IsSeparator() ? "-" : item->GetItemLabel().utf8_string());
        shown_on = menu->GetWindow();
        // The menu runs its own loop; the key must come from inside it, once it is mapped.
        m_key_timer.StartOnce(200);
    }
    void OnCommand(wxCommandEvent& event) { commands.push_back(event.GetId()); }
    void OnKeyTimer(wxTimerEvent&) { testsupport::PressKey(m_key); }

    wxFrame& m_frame;
    wxTimer m_key_timer;
    int m_key = WXK_ESCAPE;
};

} // namespace

// Wherever the right click lands, the same menu opens on the frame, and its mnemonic "m"
// ("Re&move All") sends command 8042 to the frame.
TEST_F(TableBar, RightClicksOpenTheContextMenuOnTheFrame)
{
    AddResultRows(Rows(0, 3), g_results, m_bar);
    PumpEvents();
    const wxRect cell = m_grid->CellToRect(1, 2);
    const struct
    {
        const char* where;
        wxWindow* window;
        wxPoint point;
    } places[] = {
        {"cell", m_grid->GetGridWindow(), cell.GetPosition() + wxSize(cell.width / 2, cell.height / 2)},
        {"row label", m_grid->GetGridRowLabelWindow(), wxPoint(10, m_grid->GetRowSize(0) + 5)},
        {"column label", m_grid->GetGridColLabelWindow(), wxPoint(m_grid->GetColSize(0) + 10, 5)},
        {"corner label", m_grid->GetGridCornerLabelWindow(), wxPoint(5, 5)},
    };
    const std::vector<std::string> expected_items = {
        "Add &Data\tInsert",         "&Add All\tCtrl-Insert",   "-", "&Remove Selected\tDel",
        "Re&move All\tCtrl-Del",     "-",                       "&Table Export Settings...",
        "Export table to HTML...",   "Export table to Excel XML...",
    };
    for (const auto& place : places)
    {
        SCOPED_TRACE(place.where);
        MenuWatch watch(*m_frame);
        watch.PressWhenOpen('m');
        testsupport::ClickAt(*place.window, place.point, wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(WaitUntil([&watch] { return !watch.commands.empty(); }));
        EXPECT_EQ(watch.items, expected_items);
        EXPECT_EQ(watch.shown_on, m_frame);
        EXPECT_EQ(watch.commands, std::vector<int>{8042});
    }
    // The frame handles the commands; the pane changes nothing by itself.
    EXPECT_EQ(g_results.Size(), 3u);
    EXPECT_EQ(m_grid->GetNumberRows(), 3);
}
