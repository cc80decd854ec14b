#include "app/frame/pane_manager.h"

#include "app/frame/toolbar_row.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

// The toolbar's place among all the panes, which is the order the frame added them in.
int AddedIndex(const wxAuiPaneInfoArray& panes, const wxAuiPaneInfo* pane)
{
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (&panes[i] == pane)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void CPaneManager::BringToolbarsInsideTheirRows()
{
    bool moved = false;
    for (size_t d = 0; d < m_docks.GetCount(); ++d)
    {
        // Toolbars dock only at the top and the bottom here; their rows run across.
        wxAuiDockInfo& row = m_docks[d];
        if (!row.toolbar || !row.fixed || !row.IsHorizontal() || row.rect.width <= 0)
            continue;
        // The positions the last layout used and the lengths it counts for the toolbars (their
        // best sizes with the pane border), in the row's order.
        wxArrayInt positions, lengths;
        GetPanePositionsAndSizes(row, positions, lengths);
        std::vector<size_t> added(row.panes.GetCount());
        std::iota(added.begin(), added.end(), 0);
        std::sort(added.begin(), added.end(), [&](size_t a, size_t b) {
            return AddedIndex(m_panes, row.panes[a]) < AddedIndex(m_panes, row.panes[b]);
        });
        std::vector<RowToolbar> toolbars;
        for (size_t i : added)
            toolbars.push_back({positions[i], lengths[i]});
        const std::vector<int> inside = ToolbarPositionsInsideRow(toolbars, row.rect.width);
        for (size_t k = 0; k < added.size(); ++k)
        {
            wxAuiPaneInfo& toolbar = *row.panes[added[k]];
            moved = moved || toolbar.dock_pos != inside[k];
            toolbar.Position(inside[k]);
        }
    }
    if (moved)
        Update();
}
