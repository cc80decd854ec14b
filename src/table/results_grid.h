#pragma once

#include "document/result_record.h"

#include <vector>

class CResultsList;

// The results grid as the table commands see it: it shows a results list and learns of
// its changes only through these notifications, sent after each change. The table panel
// implements it; a grid without its table ignores them.
class IResultsGrid
{
public:
    virtual ~IResultsGrid() = default;

    virtual void NotifyRowsAppended(unsigned count) = 0;
    virtual void NotifyRowsDeleted(unsigned position, unsigned count) = 0;
    // Sizes the row-label column to fit its labels.
    virtual void FitRowLabels() = 0;
    // The numbers of the selected rows, in any order, a row possibly more than once.
    virtual std::vector<int> GetSelectedRows() const = 0;
};

// Adds the rows, in order, that list does not hold yet; when there is a grid, announces the
// number added (also 0) and fits its row labels. Returns the number added.
unsigned AddResultRows(const std::vector<ResultRecord>& rows, CResultsList& list, IResultsGrid* grid);
// Removes the grid's selected rows, each once, one rows-deleted notification each.
void EraseSelectedResultRows(CResultsList& list, IResultsGrid& grid);
// Removes every row; one rows-deleted notification for all of them.
void ClearResultRows(CResultsList& list, IResultsGrid& grid);
