// Sorting the windows found on edges and merging neighbours into runs.
#include "engine/hit_runs.h"

#include "roi_box_printing.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

ROIBox Window(int x, int y)
{
    return {x, y, x + 56, y + 56};
}

} // namespace

TEST(HitRuns, HorizontalNeighboursOnOneCellRowMerge)
{
    // Given out of order: the sort puts them by row, then column.
    const std::vector<ROIBox> hits = {Window(160, 40), Window(0, 40), Window(56, 40), Window(8, 40),
                                      Window(8, 32), Window(400, 40)};
    std::vector<ROIBox> out = {{1, 2, 3, 4}}; // kept: runs are appended
    AppendHorizontalRuns(hits, out);
    const std::vector<ROIBox> expected = {
        {1, 2, 3, 4},
        Window(8, 32),      // a row of its own, higher up: first
        {0, 40, 112, 96},   // 0, 8 and 56 overlap or touch (56 is the run's right end)
        Window(160, 40),    // 48 pixels past the run's end at 112
        Window(400, 40),
    };
    EXPECT_EQ(out, expected);
}

TEST(HitRuns, WindowsSixtyFourApartStaySeparate)
{
    std::vector<ROIBox> out;
    AppendHorizontalRuns({Window(0, 0), Window(64, 0)}, out);
    EXPECT_EQ(out, (std::vector<ROIBox>{Window(0, 0), Window(64, 0)}));
    out.clear();
    AppendVerticalRuns({Window(0, 64), Window(0, 0)}, out);
    EXPECT_EQ(out, (std::vector<ROIBox>{Window(0, 0), Window(0, 64)}));
}

TEST(HitRuns, VerticalNeighboursOnOneCellColumnMerge)
{
    const std::vector<ROIBox> hits = {Window(24, 104), Window(24, 48), Window(16, 300), Window(24, 0),
                                      Window(24, 8)};
    std::vector<ROIBox> out;
    AppendVerticalRuns(hits, out);
    const std::vector<ROIBox> expected = {
        Window(16, 300),    // the column further left comes first, whatever its rows
        {24, 0, 80, 160},   // 0, 8, 48 and 104 chain: each starts at or before the run's end
    };
    EXPECT_EQ(out, expected);
}

TEST(HitRuns, NothingFoundAppendsNothing)
{
    std::vector<ROIBox> out = {Window(1, 1)};
    AppendHorizontalRuns({}, out);
    AppendVerticalRuns({}, out);
    EXPECT_EQ(out, std::vector<ROIBox>{Window(1, 1)});
}
