// What the table commands do to the results list and tell the results grid.
#include "table/results_grid.h"

#include "table/results_list.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Writes down every notification; its selection is set by the test.
class RecordingGrid : public IResultsGrid
{
public:
    void NotifyRowsAppended(unsigned count) override { calls.push_back("appended " + std::to_string(count)); }
    void NotifyRowsDeleted(unsigned position, unsigned count) override
    {
        calls.push_back("deleted " + std::to_string(position) + " " + std::to_string(count));
    }
    void FitRowLabels() override { calls.push_back("fit"); }
    std::vector<int> GetSelectedRows() const override { return selected; }

    std::vector<int> selected;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

std::vector<ResultRecord> Rows(const std::vector<int32_t>& lefts)
{
    std::vector<ResultRecord> rows(lefts.size());
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k].m_left = lefts[k];
    return rows;
}

std::vector<int32_t> Lefts(const CResultsList& list)
{
    std::vector<int32_t> lefts;
    for (const ResultRecord& row : list.Rows())
        lefts.push_back(row.m_left);
    return lefts;
}

} // namespace

TEST(ResultsGrid, AddingADocumentsRowsTwiceAddsNothingTheSecondTime)
{
    CResultsList list;
    RecordingGrid grid;
    EXPECT_EQ(AddResultRows(Rows({0, 1, 1}), list, &grid), 2u);
    EXPECT_EQ(AddResultRows(Rows({0, 1}), list, &grid), 0u);
    EXPECT_EQ(grid.calls, (Calls{"appended 2", "fit", "appended 0", "fit"}));
    EXPECT_EQ(Lefts(list), (std::vector<int32_t>{0, 1}));

    // Without a results grid the list changes all the same.
    EXPECT_EQ(AddResultRows(Rows({2}), list, nullptr), 1u);
    EXPECT_EQ(Lefts(list), (std::vector<int32_t>{0, 1, 2}));
}

// Selected rows 2, 5 and 3 erase rows 2, 3 and 5 of the list as it was: erase calls 2, 2, 3.
TEST(ResultsGrid, RemovesTheSelectedRows)
{
    CResultsList list;
    AddResultRows(Rows({0, 1, 2, 3, 4, 5}), list, nullptr);
    RecordingGrid grid;
    grid.selected = {2, 5, 3};
    EraseSelectedResultRows(list, grid);
    EXPECT_EQ(Lefts(list), (std::vector<int32_t>{0, 1, 4}));
    EXPECT_EQ(grid.calls, (Calls{"deleted 2 1", "deleted 2 1", "deleted 3 1"}));

    grid.calls.clear();
    grid.selected.clear();
    EraseSelectedResultRows(list, grid);
    EXPECT_EQ(Lefts(list), (std::vector<int32_t>{0, 1, 4}));
    EXPECT_TRUE(grid.calls.empty());
}

// A row that the grid names twice (a cell and its whole row selected) is removed once:
// rows 1, 1 and 3 are rows 1 and 3 of the list as it was, erase calls 1 and 2.
TEST(ResultsGrid, RemovesARowNamedTwiceOnce)
{
    CResultsList list;
    AddResultRows(Rows({0, 1, 2, 3, 4}), list, nullptr);
    RecordingGrid grid;
    grid.selected = {3, 1, 1};
    EraseSelectedResultRows(list, grid);
    EXPECT_EQ(Lefts(list), (std::vector<int32_t>{0, 2, 4}));
    EXPECT_EQ(grid.calls, (Calls{"deleted 1 1", "deleted 2 1"}));
}

TEST(ResultsGrid, RemovesAllRowsWithOneNotification)
{
    CResultsList list;
    RecordingGrid grid;
    ClearResultRows(list, grid);
    AddResultRows(Rows({0, 1, 2}), list, nullptr);
    ClearResultRows(list, grid);
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_EQ(grid.calls, (Calls{"deleted 0 0", "deleted 0 3"}));
}
