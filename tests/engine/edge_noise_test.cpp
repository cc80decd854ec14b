#include "engine/chromatic_data.h"
#include "engine/edge_noise.h"
#include "engine/edge_noise_data.h"
#include "engine/edge_residual.h"
#include "engine/luminance.h"
#include "packed_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Two rows of 30 pixels with the edge at 15: blocks with top-left pixel 0..3 lie on the
// dark side (all four pixels below -10), 26..28 on the light side.
class SideStatistics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pixels.assign(60, Grey(120));
        const int dark0[5] = {40, 40, 44, 40, 40}, light1[4] = {200, 208, 200, 200};
        for (int i = 0; i < 5; ++i)
        {
            m_pixels[i] = Grey(dark0[i]);
            m_pixels[30 + i] = Grey(40);
        }
        for (int i = 0; i < 4; ++i)
        {
            m_pixels[26 + i] = Grey(200);
            m_pixels[30 + 26 + i] = Grey(light1[i]);
        }
        m_rows.resize(2);
        for (int r = 0; r < 2; ++r)
        {
            m_rows[r].m_count = 30;
            m_rows[r].m_pixels = &m_pixels[r * 30];
            m_rows[r].m_position = 15.0;
        }
    }

    std::vector<int> m_pixels;
    std::vector<EdgeRow> m_rows;
};

TEST_F(SideStatistics, NoiseIsTheDeviationFromTheBlockMeanOverTheContrast)
{
    // Dark blocks: deviations 0, 40 - 41, 44 - 41, 0 -> sum of squares 10 over 4 blocks,
    // top-left mean (40 + 40 + 44 + 40) / 4 = 41. Light blocks: 200 - 202 twice and 0 ->
    // 8 over 3 blocks, mean 200. Contrast 159.
    EdgeNoiseData noise;
    ASSERT_TRUE(ComputeEdgeNoise(m_rows, &noise));
    EXPECT_DOUBLE_EQ(noise.m_level_sh.g, 41.0);
    EXPECT_DOUBLE_EQ(noise.m_level_hi.r, 200.0);
    EXPECT_NEAR(noise.m_noise_sh.b, 100.0 * std::sqrt(10.0 / 4.0) / 159.0, 1e-12);
    EXPECT_NEAR(noise.m_noise_hi.b, 100.0 * std::sqrt(8.0 / 3.0) / 159.0, 1e-12);
    EXPECT_NEAR(noise.m_noise.g, (100.0 * std::sqrt(10.0 / 4.0) / 159.0 + 100.0 * std::sqrt(8.0 / 3.0) / 159.0) / 2,
                1e-12);
    EXPECT_EQ(noise.m_max_sh.r, 3.0);
    EXPECT_EQ(noise.m_min_sh.r, 0.0);
    EXPECT_EQ(noise.m_max_hi.r, 2.0);
    EXPECT_EQ(noise.m_min_hi.r, 0.0);
    EXPECT_EQ(noise.m_max.r, 3.0);
    EXPECT_EQ(noise.m_min.r, 0.0);
}

TEST_F(SideStatistics, BlocksNeedAllFourPixelsBeyondTenPixels)
{
    // The edge at 16.5 in the second row: its pixel 26 lies 9.5 from the edge, so the light
    // block 26 drops out; the dark blocks stay.
    m_rows[1].m_position = 16.5;
    EdgeNoiseData noise;
    ASSERT_TRUE(ComputeEdgeNoise(m_rows, &noise));
    // Light blocks 27, 28 remain: deviations 200 - 202 and 0, so 4 over 2 blocks.
    EXPECT_NEAR(noise.m_noise_hi.r, 100.0 * std::sqrt(4.0 / 2.0) / 159.0, 1e-12);
}

TEST_F(SideStatistics, OneSideWithoutBlocksGivesNoStatistics)
{
    for (EdgeRow& row : m_rows)
        row.m_position = 8.0; // nothing below -10 on the left
    EdgeNoiseData noise;
    noise.m_noise.r = -1.0;
    EXPECT_FALSE(ComputeEdgeNoise(m_rows, &noise));
    EXPECT_EQ(noise.m_noise.r, -1.0);
}

TEST(EdgeResidual, PixelMinusESFPlus128WrapsToAByte)
{
    // Raw ESF 0.25 / 0.75 / 1.0 per channel everywhere: 63.75, 191.25 and 255.
    CChromaticData c(40, -20, 20);
    for (RGBTriple& e : c.m_esf)
        e = {0.25, 0.75, 1.0};
    const std::vector<int> pixels(60, Packed(255, 0, 0));
    std::vector<EdgeRow> rows(2);
    for (int r = 0; r < 2; ++r)
    {
        rows[r].m_count = 30;
        rows[r].m_pixels = &pixels[r * 30];
        rows[r].m_position = 15.0;
    }
    std::vector<int> residual(60, -1);
    ASSERT_TRUE(WriteEdgeResidual(rows, c, residual.data()));
    // Red 255 - 63.75 + 128 = 319.25 -> 319 & 255 = 63; green 0 - 191.25 + 128 = -63.25,
    // truncated toward zero to -63 -> 193; blue 0 - 255 + 128 = -127 -> 129.
    for (int v : residual)
        ASSERT_EQ(v, (63 << 16) | (193 << 8) | 129);
}

TEST(EdgeResidual, NeedsPixelsBeyondTenOnBothSidesAndTwoRows)
{
    CChromaticData c(40, -20, 20);
    const std::vector<int> pixels(60, Grey(100));
    std::vector<int> residual(60);
    struct Case
    {
        const char* what;
        double position;
        size_t rows;
        bool ok;
    };
    for (const Case& k : {Case{"both sides", 15.0, 2, true}, Case{"edge 8 from the left", 8.0, 2, false},
                          Case{"edge 10 from the right", 19.0, 2, false}, Case{"one row", 15.0, 1, false}})
    {
        std::vector<EdgeRow> rows(k.rows);
        for (size_t r = 0; r < k.rows; ++r)
        {
            rows[r].m_count = 30;
            rows[r].m_pixels = &pixels[r * 30];
            rows[r].m_position = k.position;
        }
        EXPECT_EQ(WriteEdgeResidual(rows, c, residual.data()), k.ok) << k.what;
    }
}

} // namespace
