// A grid over thousands of results rows asks its table only for what it shows, so that a
// long table paints and scrolls as fast as a short one.
#include "table/measurements_grid_table.h"

#include "support/gui/gui_events.h"
#include "table/results_list.h"
#include "table/row_grid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>
#include <set>

namespace
{

// The results table that notes the rows of every cell and row label it is asked for.
class CountingTable : public CMeasurementsGridTable
{
public:
    wxString GetValue(int row, int col) override
    {
        ++cells;
        rows.insert(row);
        return CMeasurementsGridTable::GetValue(row, col);
    }
    wxString GetRowLabelValue(int row) override
    {
        rows.insert(row);
        return CMeasurementsGridTable::GetRowLabelValue(row);
    }

    void Forget()
    {
        cells = 0;
        rows.clear();
    }

    int cells = 0;
    std::set<int> rows;
};

constexpr int kRows = 5000;

class GridVisibleCells : public testing::Test
{
protected:
    void SetUp() override
    {
        g_results.Clear();
        for (int k = 0; k < kRows; ++k)
        {
            ResultRecord row;
            row.m_name = wxString::Format("image_%d.jpg", k);
            row.m_box_w = k;
            g_results.Add(row);
        }
        m_frame = new wxFrame(nullptr, wxID_ANY, "Results", wxPoint(40, 40), wxSize(900, 420));
        m_grid = new CRowGrid(m_frame, *m_frame);
        m_table = new CountingTable;
        m_grid->SetTable(m_table, true, wxGrid::wxGridSelectCells);
        m_grid->EnableEditing(false);
        m_frame->Show();
        // The window manager sizes the frame in its own time; the frame then fills it with the grid.
        ASSERT_TRUE(testsupport::WaitUntil([this] { return m_grid->GetGridWindow()->GetClientSize().y > 300; }));
    }
    void TearDown() override
    {
        m_frame->Destroy();
        testsupport::PumpEvents();
        g_results.Clear();
    }

    // The rows of which the grid window shows a part now.
    std::pair<int, int> ShownRows() const
    {
        const wxPoint top = m_grid->CalcUnscrolledPosition(wxPoint(0, 0));
        const int height = m_grid->GetGridWindow()->GetClientSize().y;
        return {m_grid->YToRow(top.y, true), m_grid->YToRow(top.y + height - 1, true)};
    }

    wxFrame* m_frame = nullptr;
    CRowGrid* m_grid = nullptr;
    CountingTable* m_table = nullptr;
};

} // namespace

TEST_F(GridVisibleCells, APaintAsksOnlyForTheShownRows)
{
    ASSERT_EQ(m_grid->GetNumberRows(), kRows);
    for (int target : {0, kRows / 2, kRows - 1})
    {
        SCOPED_TRACE(target);
        m_grid->MakeCellVisible(target, 0);
        testsupport::PumpEvents();
        m_table->Forget();
        ASSERT_TRUE(testsupport::RepaintAndWait(*m_grid->GetGridWindow()));
        ASSERT_TRUE(testsupport::RepaintAndWait(*m_grid->GetGridRowLabelWindow()));

        const auto [first, last] = ShownRows();
        ASSERT_FALSE(m_table->rows.empty());
        EXPECT_GE(*m_table->rows.begin(), first);
        EXPECT_LE(*m_table->rows.rbegin(), last);
        EXPECT_LE(first, target);
        EXPECT_GE(last, target);
        // Each shown cell at most twice (the toolkit's text renderer reads a text to measure
        // whether it overflows, then to draw it); a grid of 420 pixels shows some 15 rows of 5000.
        EXPECT_LE(m_table->cells, 2 * (last - first + 1) * CMeasurementsGridTable::COL_MAX);
        EXPECT_LT(last - first, 30);
    }
}
