#include "app/frame/toolbar_row.h"

#include <algorithm>
#include <numeric>

namespace
{

// The toolbars' indexes in the order of their positions; the pane manager's own sort leaves
// equal positions in no particular order, and the positions made here never are equal.
std::vector<size_t> OrderAlongTheRow(const std::vector<RowToolbar>& toolbars)
{
    std::vector<size_t> order(toolbars.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return toolbars[a].position < toolbars[b].position; });
    return order;
}

} // namespace

std::vector<int> ToolbarPositionsAsLaidOut(const std::vector<RowToolbar>& toolbars)
{
    std::vector<int> positions(toolbars.size());
    int end = 0;
    for (size_t i : OrderAlongTheRow(toolbars))
    {
        positions[i] = std::max(toolbars[i].position, end);
        end = positions[i] + toolbars[i].length;
    }
    return positions;
}

std::vector<int> ToolbarPositionsInsideRow(const std::vector<RowToolbar>& toolbars, int row_length)
{
    const std::vector<size_t> order = OrderAlongTheRow(toolbars);
    std::vector<int> positions = ToolbarPositionsAsLaidOut(toolbars);
    // Back from the row's end...
    int limit = row_length;
    for (auto i = order.rbegin(); i != order.rend(); ++i)
    {
        positions[*i] = std::min(positions[*i], limit - toolbars[*i].length);
        limit = positions[*i];
    }
    // ...but from the row's start on, one after the other.
    int end = 0;
    bool all_start_inside = true;
    for (size_t i : order)
    {
        positions[i] = std::max(positions[i], end);
        end = positions[i] + toolbars[i].length;
        all_start_inside = all_start_inside && positions[i] < row_length;
    }
    if (all_start_inside)
        return positions;

    end = 0;
    for (size_t i = 0; i < toolbars.size(); ++i)
    {
        positions[i] = end;
        end += toolbars[i].length;
    }
    return positions;
}
