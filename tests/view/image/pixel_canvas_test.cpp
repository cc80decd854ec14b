#include "view/image/pixel_canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr uint32_t kGrey = 0x00405060;

// A canvas for the area (10, 20) to (14, 22) of a window, in a buffer with two spare words
// at the end of each row.
class PixelCanvasTest : public testing::Test
{
protected:
    static constexpr int kStride = 7;
    const wxRect m_area{10, 20, 5, 3};
    std::vector<uint32_t> m_pixels = std::vector<uint32_t>(kStride * 3, kGrey);
    PixelCanvas m_canvas{m_pixels.data(), kStride, m_area};

    uint32_t At(int x, int y) const { return m_pixels[size_t(y - m_area.y) * kStride + (x - m_area.x)]; }
};

TEST_F(PixelCanvasTest, FillsWithinItsAreaOnly)
{
    // A row reaching past both ends, and a column starting above the area.
    m_canvas.Fill({wxRect(8, 21, 20, 1), wxRect(12, 15, 1, 6)}, 0x00ffffff);
    for (int x = 10; x < 15; ++x)
        EXPECT_EQ(At(x, 21), 0x00ffffffu) << x;
    EXPECT_EQ(At(12, 20), 0x00ffffffu);
    EXPECT_EQ(At(11, 20), kGrey);
    EXPECT_EQ(At(12, 22), kGrey);
    // The spare words beyond the area's rows stay as they were.
    EXPECT_EQ(m_pixels[5], kGrey);
    EXPECT_EQ(m_pixels[kStride + 5], kGrey);
}

TEST_F(PixelCanvasTest, InvertingTwiceGivesThePixelBack)
{
    m_canvas.Invert({wxRect(10, 20, 3, 1), wxRect(12, 20, 1, 3)});
    EXPECT_EQ(At(10, 20), 0x00ffffffu - kGrey);
    EXPECT_EQ(At(12, 21), 0x00ffffffu - kGrey);
    // The corner both runs cover is back to grey, as under a pen that inverts.
    EXPECT_EQ(At(12, 20), kGrey);
    EXPECT_EQ(At(13, 20), kGrey);
}

} // namespace
