// Toolbars stored along a longer row than the window now has are brought inside the row, at
// positions that the pane manager keeps, writes back and reads again.
#include "app/frame/stored_layout.h"
#include "app/frame/toolbar_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The lengths of the frame's file, plot and table toolbars along their row: their best widths
// with a 1-pixel pane border at each end.
constexpr int kFile = 270, kPlot = 439, kTable = 129;

std::vector<RowToolbar> At(const std::vector<RowToolbar>& toolbars, const std::vector<int>& positions)
{
    std::vector<RowToolbar> moved = toolbars;
    for (size_t i = 0; i < moved.size(); ++i)
        moved[i].position = positions[i];
    return moved;
}

// Toolbar panes like the frame's, docked in its top row.
wxAuiPaneInfoArray ToolbarPanes(size_t count)
{
    const char* const names[] = {"file_tb", "plot_tb", "table_tb"};
    wxAuiPaneInfoArray panes;
    for (size_t i = 0; i < count; ++i)
        panes.Add(wxAuiPaneInfo().Name(names[i]).ToolbarPane().Top().Layer(0).LeftDockable(false).RightDockable(
            false));
    return panes;
}

// The layout the pane manager writes for these panes at these positions.
wxString Layout(const wxAuiPaneInfoArray& panes, const std::vector<int>& positions)
{
    std::string layout = "layout2|";
    for (size_t i = 0; i < panes.GetCount(); ++i)
        layout += "name=" + panes[i].name.utf8_string() + ";caption=;state=" + std::to_string(panes[i].state) +
                  ";dir=1;layer=0;row=0;pos=" + std::to_string(positions[i]) +
                  ";prop=100000;bestw=268;besth=31;minw=-1;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;"
                  "floatw=-1;floath=-1|";
    return wxString::FromUTF8(layout + "dock_size(1,0,0)=40|");
}

} // namespace

// The toolbars come in the frame's order: file, plot, table.
TEST(ToolbarRow, ToolbarsPastTheRowsEndComeBackInsideAtPositionsThatAreReadBackAlike)
{
    const struct
    {
        const char* what;
        std::vector<RowToolbar> stored;
        int row;
        std::vector<int> inside;
    } cases[] = {
        {"inside the row, gaps and all", {{40, kFile}, {400, kPlot}, {860, kTable}}, 1005, {40, 400, 860}},
        // 0 + 270 and 270 + 439.
        {"overlapping, as the pane manager lays them out", {{0, kFile}, {100, kPlot}, {200, kTable}}, 1005,
         {0, 270, 709}},
        // 1005 - 129 = 876; the plot toolbar, ending at 400 + 439 = 839, is not in the way.
        {"the last sticking out", {{40, kFile}, {400, kPlot}, {900, kTable}}, 1005, {40, 400, 876}},
        // 1200 - 270 = 930, behind the table toolbar's end at 709 + 129 = 838.
        {"the file toolbar past the end, with room behind the others", {{1500, kFile}, {270, kPlot}, {709, kTable}},
         1200, {930, 270, 709}},
        // 1005 - 270 = 735, 735 - 129 = 606, 606 - 439 = 167.
        {"the file toolbar past the end, pushing the others back", {{1200, kFile}, {270, kPlot}, {709, kTable}},
         1005, {735, 167, 606}},
        // Too short for the 838 pixels of all three, but packed the file toolbar starts at
        // 439 + 129 = 568, inside.
        {"a short row where each still starts inside", {{1200, kFile}, {0, kPlot}, {439, kTable}}, 700,
         {568, 0, 439}},
        // Packed in their order the file toolbar would start at 568, past 525: the first
        // start's order, 0, 270 and 709.
        {"a short row where the last would start outside", {{1200, kFile}, {270, kPlot}, {709, kTable}}, 525,
         {0, 270, 709}},
        // The pane manager would put them at 32767, 33037 and 33476.
        {"all three at the largest stored position", {{32767, kFile}, {32767, kPlot}, {32767, kTable}}, 1005,
         {167, 437, 876}},
        {"all three at the largest stored position, in a short row",
         {{32767, kFile}, {32767, kPlot}, {32767, kTable}},
         525,
         {0, 270, 709}},
        {"one longer than its row", {{300, kFile}}, 200, {0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<int> inside = ToolbarPositionsInsideRow(c.stored, c.row);
        EXPECT_EQ(inside, c.inside);
        const std::vector<RowToolbar> placed = At(c.stored, inside);
        EXPECT_EQ(ToolbarPositionsAsLaidOut(placed), inside) << "written back otherwise";
        EXPECT_EQ(ToolbarPositionsInsideRow(placed, c.row), inside) << "moved again at the next start";
        const wxAuiPaneInfoArray panes = ToolbarPanes(c.stored.size());
        EXPECT_TRUE(IsUsableStoredLayout(Layout(panes, inside), panes)) << "not read back";
    }
}
