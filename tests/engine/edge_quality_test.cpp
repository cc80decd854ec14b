#include "engine/edge_quality.h"
#include "engine/luminance.h"
#include "engine/pixel_block.h"
#include "grey_block.h"

#include <gtest/gtest.h>

namespace
{

// A block of grey rows; grey byte v has the signed level v - 128 (Rec. 601) and the plain
// level v - 128.
PixelBlock Rows(const std::vector<std::vector<int>>& rows)
{
    std::vector<int> levels;
    for (const auto& row : rows)
        levels.insert(levels.end(), row.begin(), row.end());
    const unsigned w = rows.empty() ? 0 : static_cast<unsigned>(rows[0].size());
    return GreyBlock(levels, w, static_cast<unsigned>(rows.size()));
}

class EdgeQuality : public ::testing::Test
{
protected:
    void SetUp() override { SetLumaWeights(0); }
};

TEST_F(EdgeQuality, NormalModeCountsRowsThatRiseBeforeTheirLastPixel)
{
    // Block levels 0..200: mid level (-128 + 72) / 2 = -28, byte 100.
    const std::vector<int> rising = {0, 0, 200, 200}, late = {0, 0, 0, 200}, high = {200, 0, 200, 200},
                           at_mid = {100, 0, 200, 0};
    struct Case
    {
        const char* what;
        std::vector<std::vector<int>> rows;
        int threshold;
        bool passes;
    };
    const Case cases[] = {
        {"half the rows count, 50 %", {rising, late, rising, high}, 50, true},
        {"half the rows count, 51 %", {rising, late, rising, high}, 51, false},
        {"a first pixel at the mid level counts", {at_mid, late}, 50, true},
        {"rising only at the last pixel never counts", {late, late, rising}, 34, false},
        {"one row of three", {rising, late, late}, 33, true},
        {"uniform block", {{90, 90, 90}, {90, 90, 90}}, 1, false},
        {"rows of one pixel", {{0}, {200}}, 1, false},
        {"no rows", {}, 1, false},
    };
    for (const Case& c : cases)
    {
        PixelBlock block = Rows(c.rows);
        EXPECT_EQ(PassesEdgeQuality(block, c.threshold), c.passes) << c.what;
    }
}

// Strict rows of 30 pixels between 60 and 100 + range; level range = range.
std::vector<int> StrictRow(int dark, int light, int rise_start, int rise_end)
{
    std::vector<int> row(30);
    for (int i = 0; i < 30; ++i)
        row[i] = i < rise_start ? dark : i < rise_end ? (dark + light) / 2 - 1 : light;
    return row;
}

TEST_F(EdgeQuality, StrictModeNeedsARangeOfForty)
{
    // Levels 60 and 99: range 39, quarter 9; 60 and 100: range 40, quarter 10.
    PixelBlock narrow = Rows({StrictRow(60, 99, 14, 15), StrictRow(60, 99, 14, 15)});
    EXPECT_FALSE(PassesEdgeQuality(narrow, 100));
    PixelBlock wide = Rows({StrictRow(60, 100, 14, 15), StrictRow(60, 100, 14, 15)});
    EXPECT_TRUE(PassesEdgeQuality(wide, 100));
}

TEST_F(EdgeQuality, StrictRowsRiseWithinTenPixelsAndStayUp)
{
    // Levels 0 and 200 (signed -128, 72): quarter 50, low -78 (byte 50), mid -28 (byte 100).
    // A ramp row: 0, then 60 (above low, below mid) from pixel 10, 200 from pixel 10 + run.
    const auto ramp = [](int run) {
        std::vector<int> row(40, 0);
        for (int i = 10; i < 40; ++i)
            row[i] = i < 10 + run ? 60 : 200;
        return row;
    };
    std::vector<int> dips_at_last = ramp(5);
    dips_at_last.back() = 0;
    std::vector<int> dips_before_last = ramp(5);
    dips_before_last[38] = 0;
    std::vector<int> rises_at_last(40, 0);
    rises_at_last.back() = 200;
    struct Case
    {
        const char* what;
        std::vector<int> row;
        bool passes;
    };
    const Case cases[] = {
        {"mid reached 10 pixels after low", ramp(10), true},
        {"mid reached 11 pixels after low", ramp(11), false},
        {"falls below mid only at the last pixel", dips_at_last, true},
        {"falls below mid before the last pixel", dips_before_last, false},
        {"rises only at the last pixel", rises_at_last, false},
    };
    for (const Case& c : cases)
    {
        // A second, clean row carries the level range.
        PixelBlock block = Rows({ramp(1), c.row});
        EXPECT_EQ(PassesEdgeQuality(block, 100), c.passes) << c.what;
    }
}

TEST_F(EdgeQuality, StrictModeReadsThePlainChannelMean)
{
    // Pure green 255 has luminance byte 150 (Rec. 601) but plain level 85 - 128: below the
    // mid level of a 0..200 grey block, so the row never rises.
    std::vector<uint8_t> image;
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 20; ++i)
        {
            const bool light = i >= 10;
            const uint8_t grey = light ? 200 : 0;
            if (r == 1 && light)
                image.insert(image.end(), {0, 255, 0});
            else
                image.insert(image.end(), {grey, grey, grey});
        }
    PixelBlock block(image.data(), 20, 0, 0, 20, 2);
    EXPECT_FALSE(PassesEdgeQuality(block, 100));
    EXPECT_TRUE(PassesEdgeQuality(block, 50));
}

} // namespace
