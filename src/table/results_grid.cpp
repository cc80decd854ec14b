#include "table/results_grid.h"

#include "table/results_list.h"

#include <algorithm>

unsigned AddResultRows(const std::vector<ResultRecord>& rows, CResultsList& list, IResultsGrid* grid)
{
    unsigned added = 0;
    for (const ResultRecord& row : rows)
        added += list.Add(row) ? 1 : 0;
    if (grid)
    {
        grid->NotifyRowsAppended(added);
        grid->FitRowLabels();
    }
    return added;
}

void EraseSelectedResultRows(CResultsList& list, IResultsGrid& grid)
{
    std::vector<int> selected = grid.GetSelectedRows();
    std::sort(selected.begin(), selected.end());
    // A row named twice would shift every later number by one too many.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // Each removal moves the later rows one place down.
    for (size_t i = 0; i < selected.size(); ++i)
    {
        const unsigned position = static_cast<unsigned>(selected[i] - static_cast<int>(i));
        if (list.Erase(position))
            grid.NotifyRowsDeleted(position, 1);
    }
}

void ClearResultRows(CResultsList& list, IResultsGrid& grid)
{
    const unsigned n = list.Size();
    list.Clear();
    grid.NotifyRowsDeleted(0, n);
}
