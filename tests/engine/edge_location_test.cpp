/*
 * Checks how an edge is located in a block. FitEdgeLine fits position = slope * row + intercept
 * through the per-row positions and returns the root mean square residual. LocateEdgeLine finds
 * each row's position with the chosen method, then fills the rows and the fitted line. It reports
 * failure when a row yields no position or there are too few rows. The cases cover a stepped edge
 * under several methods, the intensity method's mid level, the Hamming second pass and blocks with
 * no usable row.
 */
#include "engine/edge_line_fit.h"
#include "engine/edge_location.h"
#include "engine/luminance.h"
#include "packed_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Each value becomes one grey pixel through Grey, rows laid end to end, so the width is passed to
// LocateEdgeLine separately.
std::vector<int> Block(std::initializer_list<std::initializer_list<int>> rows)
{
    std::vector<int> pixels;
    for (const auto& row : rows)
        for (int v : row)
            pixels.push_back(Grey(v));
    return pixels;
}

TEST(FitEdgeLine, ThroughCollinearPositionsLeavesNoResidual)
{
    std::vector<EdgeRow> rows(3);
    rows[0].m_position = 10.0;
    rows[1].m_position = 10.1;
    rows[2].m_position = 10.2;
    double slope = 0.0, intercept = 0.0;
    // The row index is the x of the fit: 10, 10.1 and 10.2 lie exactly on 10 + 0.1 r.
    EXPECT_NEAR(FitEdgeLine(3, rows.data(), &slope, &intercept), 0.0, 1e-12);
    EXPECT_NEAR(slope, 0.1, 1e-12);
    EXPECT_NEAR(intercept, 10.0, 1e-12);
}

TEST(FitEdgeLine, ResidualIsTheRootMeanSquare)
{
    // Positions 0, 1, 0: slope 0, intercept 1/3, residuals -1/3, 2/3, -1/3 -> sqrt(6/9 / 3).
    std::vector<EdgeRow> rows(3);
    // Rows 0 and 2 keep their default position, 0 here.
    rows[1].m_position = 1.0;
    // slope starts at 1, so reading 0 afterwards shows the fit wrote it.
    double slope = 1.0, intercept = 0.0;
    EXPECT_NEAR(FitEdgeLine(3, rows.data(), &slope, &intercept), std::sqrt(2.0 / 9.0), 1e-12);
    EXPECT_NEAR(slope, 0.0, 1e-15);
    EXPECT_NEAR(intercept, 1.0 / 3.0, 1e-15);
}

// Sharp steps moving one pixel per row: every locator puts the edge at 4.5 + r.
TEST(LocateEdgeLine, EveryMethodFollowsASteppedEdge)
{
    SetLumaWeights(0);
    const std::vector<int> pixels = Block({{20, 20, 20, 20, 20, 220, 220, 220, 220, 220},
                                           {20, 20, 20, 20, 20, 20, 220, 220, 220, 220},
                                           {20, 20, 20, 20, 20, 20, 20, 220, 220, 220}});
    // The failure cases name 0 centroid, 1 intensity and 2 windowed; method 7 must give the same
    // line as well.
    for (int method : {0, 1, 2, 7})
    {
        std::vector<EdgeRow> rows;
        EdgeLine line;
        ASSERT_TRUE(LocateEdgeLine(pixels.data(), 10, 3, method, &rows, &line)) << method;
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NEAR(line.slope, 1.0, 1e-12) << method;
        EXPECT_NEAR(line.intercept, 4.5, 1e-12) << method;
        EXPECT_NEAR(line.residual, 0.0, 1e-12) << method;
        // Row 2's step lies between columns 6 and 7, at 4.5 + 2.
        EXPECT_NEAR(rows[2].m_position, 6.5, 1e-12) << method;
    }
}

TEST(LocateEdgeLine, IntensityUsesTheBlockMidLevel)
{
    SetLumaWeights(0);
    // Block levels -128 .. 72: mid (-128 + 72) / 2 = -28, that is byte 100.
    // Row 0 crosses between 50 and 150 at 1 + 50 / 100; row 1 between 0 and 200 at 1 + 100 / 200.
    const std::vector<int> pixels = Block({{0, 50, 150, 200}, {0, 0, 200, 200}});
    std::vector<EdgeRow> rows;
    EdgeLine line;
    ASSERT_TRUE(LocateEdgeLine(pixels.data(), 4, 2, 1, &rows, &line));
    EXPECT_DOUBLE_EQ(rows[0].m_position, 1.5);
    EXPECT_DOUBLE_EQ(rows[1].m_position, 1.5);
}

TEST(LocateEdgeLine, HammingSecondPassCentresEachWindowOnTheFirstLine)
{
    // Worked out in a separate script from the formulas (grey pixels, so the luminance
    // factor cancels): the first pass with windows centred on 4 gives 2.5, 3.2579, 4.0306,
    // the line through them 0.76531 * r + 2.49753; windows centred there give the final rows.
    const std::vector<int> pixels = Block({{0, 0, 50, 150, 200, 200, 200},
                                           {0, 0, 0, 50, 150, 200, 200},
                                           {0, 0, 0, 0, 50, 150, 200}});
    std::vector<EdgeRow> rows;
    EdgeLine line;
    // No SetLumaWeights call here: for grey pixels the expected values hold whatever the weights
    // are.
    ASSERT_TRUE(LocateEdgeLine(pixels.data(), 7, 3, 2, &rows, &line));
    EXPECT_NEAR(rows[0].m_position, 2.327578720147622, 1e-9);
    EXPECT_NEAR(rows[1].m_position, 3.207488661827126, 1e-9);
    EXPECT_NEAR(rows[2].m_position, 4.038127774023510, 1e-9);
    EXPECT_NEAR(line.slope, 0.855274526937944, 1e-9);
    EXPECT_NEAR(line.intercept, 2.335790525061476, 1e-9);
    EXPECT_NEAR(line.residual, 0.011613245880733, 1e-9);
}

TEST(LocateEdgeLine, FailsWhereARowHasNoPosition)
{
    SetLumaWeights(0);
    struct Case
    {
        const char* what;
        std::vector<int> pixels;
        unsigned width, height;
        int method;
    };
    // Two-pixel rows give no position for any method; a cancelling or flat row gives a zero sum.
    // The intensity method needs a row that starts at or below mid and later rises above it. One
    // row, or none, cannot be fitted.
    const Case cases[] = {
        {"rows of two pixels, centroid", Block({{0, 200}, {0, 200}}), 2, 2, 0},
        {"rows of two pixels, windowed", Block({{0, 200}, {0, 200}}), 2, 2, 2},
        {"rows of two pixels, intensity", Block({{0, 200}, {0, 200}}), 2, 2, 1},
        {"centroid differences summing to zero", Block({{0, 200, 200}, {0, 200, 0}}), 3, 2, 0},
        {"windowed sum of zero", Block({{100, 100, 100}, {0, 200, 200}}), 3, 2, 2},
        {"intensity row starting above mid", Block({{0, 200, 200}, {200, 0, 200}}), 3, 2, 1},
        {"intensity row never above mid", Block({{0, 200, 200}, {0, 0, 50}}), 3, 2, 1},
        {"a single row", Block({{0, 100, 200}}), 3, 1, 0},
        {"no rows", {}, 3, 0, 1},
    };
    for (const Case& c : cases)
    {
        std::vector<EdgeRow> rows;
        EdgeLine line;
        EXPECT_FALSE(LocateEdgeLine(c.pixels.data(), c.width, c.height, c.method, &rows, &line)) << c.what;
    }
}

} // namespace
