#include "engine/chromatic_data.h"
#include "engine/esf_construction.h"
#include "engine/luminance.h"
#include "packed_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Grey levels whose largest step (60 -> 150) is unique.
const int kLevels[8] = {20, 25, 35, 60, 150, 200, 215, 230};

// Four rows of eight pixels with the edge at 3.5 in every row; the last row is white, so
// any use of it shows. Eight bins over -2..2 pixels: bins of 0.5 pixel, 16 binning bins
// over -4..4, and pixel i lands in bin 2i + 1.
class Binning : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 8; ++i)
                m_pixels[r * 8 + i] = Grey(r == 3 ? 255 : kLevels[i]);
        m_rows.resize(4);
        for (int r = 0; r < 4; ++r)
        {
            m_rows[r].m_count = 8;
            m_rows[r].m_pixels = &m_pixels[r * 8];
            m_rows[r].m_position = 3.5;
        }
    }

    int m_pixels[32];
    std::vector<EdgeRow> m_rows;
};

// row_count rows that all hold the same count pixels of the grey ramp first + step i,
// with the edge at position.
struct RampRows
{
    RampRows(int count, int first, int step, size_t row_count, double position)
        : pixels(static_cast<size_t>(count)), rows(row_count)
    {
        for (int i = 0; i < count; ++i)
            pixels[i] = Grey(first + step * i);
        for (EdgeRow& row : rows)
        {
            row.m_count = static_cast<unsigned>(count);
            row.m_pixels = pixels.data();
            row.m_position = position;
        }
    }
    RampRows(const RampRows&) = delete; // the rows point into this object's pixels
    RampRows& operator=(const RampRows&) = delete;

    std::vector<int> pixels;
    std::vector<EdgeRow> rows;
};

TEST_F(Binning, CopiesHalfOfTheBinsAndCountsTheEmptyOnes)
{
    struct Case
    {
        const char* what;
        double position;
        bool align;
        int levels[8];
        unsigned cut;
    };
    const Case cases[] = {
        // Bins 4..11; the empty even bins take the value of the bin before them.
        {"without alignment, the middle half", 3.5, false, {25, 35, 35, 60, 60, 150, 150, 200}, 4},
        // The rise 60 -> 150 sits at bin 9: the ESF is bins 9 - 4 = 5 .. 12.
        {"aligned on the steepest luminance rise", 3.5, true, {35, 35, 60, 60, 150, 150, 200, 200}, 4},
        // The edge far left: pixel i lands in bin 2i + 13, so every bin before 13 is empty
        // and takes the first filled bin's value.
        {"empty bins before the first filled one", -2.5, false, {20, 20, 20, 20, 20, 20, 20, 20}, 8},
    };
    for (const Case& k : cases)
    {
        for (EdgeRow& row : m_rows)
            row.m_position = k.position;
        CChromaticData c(8, -2, 2);
        unsigned cut = 0;
        // Slope 0.3 over 4 rows: trunc(trunc(1.2) / 0.3 + 0.5) = 3 rows used.
        ASSERT_TRUE(BinESF(m_rows, 0.3, k.align, &c, &cut)) << k.what;
        for (unsigned j = 0; j < 8; ++j)
        {
            EXPECT_DOUBLE_EQ(c.m_esf[j].r, k.levels[j] / 255.0) << k.what << " bin " << j;
            EXPECT_DOUBLE_EQ(c.m_esf[j].b, k.levels[j] / 255.0) << k.what << " bin " << j;
        }
        EXPECT_EQ(cut, k.cut) << k.what;
    }
}

TEST_F(Binning, NeedsAWholePixelRunOfRows)
{
    CChromaticData c(8, -2, 2);
    unsigned cut = 0;
    // Exactly vertical, or an edge that moves by less than a pixel over the block.
    EXPECT_FALSE(BinESF(m_rows, 0.0, false, &c, &cut));
    EXPECT_FALSE(BinESF(m_rows, 0.2, false, &c, &cut));
    EXPECT_FALSE(BinESF(m_rows, std::nan(""), false, &c, &cut));
    EXPECT_TRUE(BinESF(m_rows, -0.3, false, &c, &cut));
}

// Rows of 30 pixels with the grey ramp 10 + 5i, edge at 14.5; bins of 1 pixel.
TEST(InterpolationESF, SamplesEveryRowAtTheBinDistance)
{
    const RampRows ramp(30, 10, 5, 3, 14.5);
    CChromaticData c(40, -20, 20);
    // Samples at 14.5 + x for x = -20..19 are inside 0..29 only for x = -14..14.
    EXPECT_EQ(InterpolateESF(ramp.rows, 0.0f, &c), 11u * 3u);
    EXPECT_DOUBLE_EQ(c.m_esf[0].g, 10 / 255.0);   // before the row: its first pixel
    EXPECT_DOUBLE_EQ(c.m_esf[39].g, 155 / 255.0); // after it: its last pixel
    EXPECT_NEAR(c.m_esf[20].g, (10 + 5 * 14.5) / 255.0, 1e-15);
    EXPECT_NEAR(c.m_esf[25].r, (10 + 5 * 19.5) / 255.0, 1e-15);
}

TEST(InterpolationESF, StretchesTheDistanceByTheSinglePrecisionAngle)
{
    // Ramp 10 + 3i, edge at 29.5: bin x samples 29.5 + x / cos a, worth 10 + 3 (29.5 + x / cos a).
    const RampRows ramp(60, 10, 3, 2, 29.5);
    const float a = static_cast<float>(-std::atan(0.5));
    CChromaticData c(400, -20, 20);
    EXPECT_EQ(InterpolateESF(ramp.rows, a, &c), 0u);
    const double along = -15.0 / std::cos(static_cast<double>(a)); // bin 50 at -15 pixels
    EXPECT_NEAR(c.m_esf[50].b, (10 + 3 * (29.5 + along)) / 255.0, 1e-13);
    // The angle in double precision would move the sample by about 3e-9.
    const double wide = -15.0 / std::cos(-std::atan(0.5));
    EXPECT_GT(std::fabs(c.m_esf[50].b - (10 + 3 * (29.5 + wide)) / 255.0), 1e-10);
}

} // namespace
