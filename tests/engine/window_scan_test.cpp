// The window test on the cell map and the choice of candidate windows.
#include "engine/auto_roi_detector.h"

#include "support/cell_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace testsupport;

namespace
{

// The 7 x 7 cell windows: dark on one side, mixed in the middle, light on the other.
enum class Pattern
{
    DarkLeft,
    DarkRight,
    DarkTop,
    DarkBottom
};

std::vector<std::string> WindowRows(Pattern pattern)
{
    switch (pattern)
    {
    case Pattern::DarkLeft:
        return std::vector<std::string>(7, "###x...");
    case Pattern::DarkRight:
        return std::vector<std::string>(7, "...x###");
    case Pattern::DarkTop:
        return {"#######", "#######", "#######", "xxxxxxx", ".......", ".......", "......."};
    case Pattern::DarkBottom:
        return {".......", ".......", ".......", "xxxxxxx", "#######", "#######", "#######"};
    }
    return {};
}

// A light map of cols x rows cells with the given window drawn at (col, row).
std::vector<std::string> MapWithWindow(unsigned cols, unsigned rows, const std::vector<std::string>& window,
                                       unsigned col, unsigned row)
{
    std::vector<std::string> map(rows, std::string(cols, '.'));
    for (size_t r = 0; r < window.size(); ++r)
        map[row + r].replace(col, window[r].size(), window[r]);
    return map;
}

int Strength(const std::vector<std::string>& map, unsigned col, unsigned row, int EdgeOrient)
{
    const RGBImage image = MakeCellPattern(map);
    const CAutoROIDetector detector(image.data(), image.width, image.height, 0.0, 1.0, EdgeOrient);
    return detector.TestWindow(col, row);
}

std::vector<size_t> Candidates(const std::vector<std::string>& map, double MinDist, double MaxDist, unsigned grid,
                               unsigned per_bucket)
{
    const RGBImage image = MakeCellPattern(map);
    const CAutoROIDetector detector(image.data(), image.width, image.height, MinDist, MaxDist, 15);
    std::vector<size_t> out;
    detector.FindCandidates(grid, out, per_bucket);
    return out;
}

struct FacingCase
{
    Pattern pattern;
    unsigned col, row;
    int needed_bit;
    const char* what;
};

} // namespace

TEST(WindowTest, EachEdgeNeedsTheBitOfTheSideFacingTheCentre)
{
    // A 20 x 20 cell map: the centre cell is (10, 10); a window whose middle cell is at
    // column or row 10 counts as the near side, 11 as beyond.
    const FacingCase cases[] = {
        {Pattern::DarkLeft, 7, 2, 4, "vertical, near side, light faces the centre"},
        {Pattern::DarkLeft, 8, 2, 8, "vertical, beyond, dark faces the centre"},
        {Pattern::DarkRight, 7, 2, 8, "vertical, near side, dark faces the centre"},
        {Pattern::DarkRight, 8, 2, 4, "vertical, beyond, light faces the centre"},
        {Pattern::DarkTop, 2, 7, 1, "horizontal, near side, light faces the centre"},
        {Pattern::DarkTop, 2, 8, 2, "horizontal, beyond, dark faces the centre"},
        {Pattern::DarkBottom, 2, 7, 2, "horizontal, near side, dark faces the centre"},
        {Pattern::DarkBottom, 2, 8, 1, "horizontal, beyond, light faces the centre"},
    };
    for (const FacingCase& c : cases)
    {
        const std::vector<std::string> map = MapWithWindow(20, 20, WindowRows(c.pattern), c.col, c.row);
        // A pass is always 255: both bands are uniform.
        EXPECT_EQ(Strength(map, c.col, c.row, c.needed_bit), 255) << c.what;
        EXPECT_EQ(Strength(map, c.col, c.row, 15), 255) << c.what;
        EXPECT_EQ(Strength(map, c.col, c.row, 15 & ~c.needed_bit), 0) << c.what;
        EXPECT_EQ(Strength(map, c.col, c.row, 0), 0) << c.what;
    }
}

TEST(WindowTest, BandsAndMiddleLineMustBeUniform)
{
    struct Case
    {
        std::vector<std::string> window;
        const char* what;
    };
    const Case cases[] = {
        {{"###x...", "###x...", "###x...", "###....", "###x...", "###x...", "###x..."}, "a light cell in the middle"},
        {{"###x...", "###x...", "#x#x...", "###x...", "###x...", "###x...", "###x..."},
         "a mixed cell in the dark band"},
        {{"###x...", "###x...", "###x...", "###x...", "###x...", "###x..x", "###x..."},
         "a mixed cell in the light band"},
        {{"###x###", "###x###", "###x###", "###x###", "###x###", "###x###", "###x###"}, "dark on both sides"},
        {std::vector<std::string>(7, "xxxxxxx"), "all mixed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Strength(MapWithWindow(20, 20, c.window, 3, 3), 3, 3, 15), 0) << c.what;
}

TEST(WindowTest, UniformImageHasNoEdge)
{
    // Every cell is mixed: the middle lines sum to 896 but no band is dark or light.
    const std::vector<std::string> map(20, std::string(20, '#'));
    EXPECT_EQ(Candidates(map, 0.0, 1.0, 40, 3).size(), 0u);
}

TEST(Candidates, DistanceRangeIncludesBothEnds)
{
    // 30 x 40 cells: half diagonal 0.5 * sqrt(30^2 + 40^2) = 25 cells. The window at
    // (9, 13) has its middle cell (12, 16) at dx = 3, dy = 4 from the centre cell (15, 20):
    // relative distance 5 / 25 = 0.2 exactly.
    const std::vector<std::string> map = MapWithWindow(30, 40, WindowRows(Pattern::DarkLeft), 9, 13);
    const size_t index = 13 * 8 * 240 + 9 * 8; // pixel (72, 104) of a 240 pixel wide image
    struct Case
    {
        double min_dist, max_dist;
        bool found;
    };
    for (const Case& c : {Case{0.2, 1.0, true}, Case{0.0, 0.2, true}, Case{std::nextafter(0.2, 1.0), 1.0, false},
                          Case{0.0, std::nextafter(0.2, 0.0), false}, Case{0.2, 0.2, true}})
    {
        const std::vector<size_t> found = Candidates(map, c.min_dist, c.max_dist, 40, 3);
        EXPECT_EQ(found, c.found ? std::vector<size_t>{index} : std::vector<size_t>{})
            << c.min_dist << " .. " << c.max_dist;
    }
}

TEST(Candidates, BestWindowsOfEachBucketInBucketOrder)
{
    // One vertical edge down a 30 x 40 cell map: windows at column 9, rows 0..32, one per
    // cell row. A 4 x 4 grid makes buckets of 10 window rows (40 / 4) and 8 columns
    // (30 / 4 rounded up); a full bucket keeps its three lowest windows, lowest first, while
    // the last bucket, with only the three windows of rows 30..32, keeps them in scan order.
    std::vector<std::string> map(40, std::string(30, '.'));
    for (std::string& row : map)
        row.replace(9, 4, "###x");
    std::vector<size_t> expected;
    for (int r : {9, 8, 7, 19, 18, 17, 29, 28, 27, 30, 31, 32})
        expected.push_back(static_cast<size_t>(r) * 8 * 240 + 9 * 8);
    EXPECT_EQ(Candidates(map, 0.0, 1.0, 4, 3), expected);

    // With 40 buckets down the map every window has its own bucket: all 33 in row order.
    const std::vector<size_t> all = Candidates(map, 0.0, 1.0, 40, 3);
    ASSERT_EQ(all.size(), 33u);
    for (size_t r = 0; r < all.size(); ++r)
        EXPECT_EQ(all[r], r * 8 * 240 + 9 * 8);
}

TEST(Candidates, TiesGoToTheLowestThenRightmostWindow)
{
    // Two edges, windows at columns 0 and 4 of rows 0..2 (10 cell rows, 12 columns), all in
    // one bucket: the lowest row's right window, its left window, then the next row's right.
    const std::vector<std::string> map(10, "###x...x###.");
    const size_t width = 12 * 8;
    const std::vector<size_t> expected = {2 * 8 * width + 4 * 8, 2 * 8 * width, 1 * 8 * width + 4 * 8};
    EXPECT_EQ(Candidates(map, 0.0, 1.0, 1, 3), expected);
}
