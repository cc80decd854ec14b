/*
 * Exercises PixelBlock on tiny hand-made images: copying a rectangle of an RGB byte image into
 * packed pixels, raising levels to a power, and deriving the mid level, light side, turned layout
 * and clipped counts from the copy. Levels are bytes shifted down by 128, so black is -128 and
 * white 127. Luminance depends on global weights set by SetLumaWeights, which is why the fixture
 * puts them back to 0 after each test.
 */
#include "engine/luminance.h"
#include "engine/pixel_block.h"
#include "grey_block.h"
#include "packed_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

class PixelBlockTest : public ::testing::Test
{
protected:
    void TearDown() override { SetLumaWeights(0); }
};

TEST_F(PixelBlockTest, CopiesTheRectanglePackingRedHighest)
{
    // A 3 x 2 image; the rectangle is its right column.
    const uint8_t image[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // Image width 3, from column 2 and row 0, one pixel wide and two high: pixel (2, 0) starts at
    // byte 6 (7, 8, 9) and pixel (2, 1) at byte (3 + 2) * 3 = 15 (16, 17, 18).
    const PixelBlock block(image, 3, 2, 0, 1, 2);
    ASSERT_EQ(block.m_pixels.size(), 2u);
    EXPECT_EQ(block.m_pixels[0], Packed(7, 8, 9));
    EXPECT_EQ(block.m_pixels[1], Packed(16, 17, 18));
}

TEST_F(PixelBlockTest, LinearizeRaisesByTheExponentAndTruncates)
{
    std::vector<uint8_t> image;
    for (int v = 0; v < 256; ++v)
        image.insert(image.end(), {static_cast<uint8_t>(v), 128, 255});
    PixelBlock unchanged(image.data(), 256, 0, 0, 256, 1);
    // An exponent of 1 must return every level exactly, with no rounding drift.
    unchanged.Linearize(1.0);
    for (int v = 0; v < 256; ++v)
        ASSERT_EQ(unchanged.m_pixels[v], Packed(v, 128, 255)) << v;

    PixelBlock raised(image.data(), 256, 0, 0, 256, 1);
    raised.Linearize(1.0 / 2.2);
    // (128 / 255)^(1 / 2.2) * 255 = 186.415; 64 -> 136.03; 1 -> 20.54; the ends stay.
    EXPECT_EQ(PackedGreen(raised.m_pixels[0]), 186);
    EXPECT_EQ(PackedRed(raised.m_pixels[64]), 136);
    EXPECT_EQ(PackedRed(raised.m_pixels[1]), 20);
    EXPECT_EQ(PackedRed(raised.m_pixels[0]), 0);
    EXPECT_EQ(PackedBlue(raised.m_pixels[7]), 255);
}

TEST_F(PixelBlockTest, MidLevelHalvesTowardZero)
{
    SetLumaWeights(0);
    // Levels -128 (black) and -1 (byte 127): (-129) / 2 = -64, not -65.
    PixelBlock block = GreyBlock({0, 127, 60}, 3, 1);
    EXPECT_EQ(block.GetMidLevel(), -64);
    EXPECT_EQ(block.m_min, -128);
    EXPECT_EQ(block.m_max, -1);

    // The empty block keeps min 127 and max -128, reversed so any pixel would replace both; (127 -
    // 128) / 2 truncates to 0.
    PixelBlock empty = GreyBlock({}, 0, 0);
    EXPECT_EQ(empty.GetMidLevel(), 0);
    EXPECT_EQ(empty.m_min, 127);
    EXPECT_EQ(empty.m_max, -128);
}

TEST_F(PixelBlockTest, OrientationIsTheSideOfTheLightHalf)
{
    SetLumaWeights(0);
    struct Case
    {
        const char* what;
        std::initializer_list<int> values;
        unsigned w, h;
        int code;
    };
    // Codes: 0 right, 1 bottom, 2 left, 3 top, found by comparing the summed levels of each half.
    const Case cases[] = {
        {"light right", {0, 200, 0, 200}, 2, 2, 0},
        {"light bottom", {0, 0, 200, 200}, 2, 2, 1},
        {"light left", {200, 0, 200, 0}, 2, 2, 2},
        {"light top", {200, 200, 0, 0}, 2, 2, 3},
        {"equal halves: bottom wins", {100, 100, 100, 100}, 2, 2, 1},
        {"left and top equal: left wins", {200, 200, 200, 0}, 2, 2, 2},
        // Width 3: the bright middle column belongs to the right half (sum -2 against -256
        // on the left; in the left half, left would win with -2 against -256).
        {"odd width, middle column right", {0, 255, 0, 0, 255, 0}, 3, 2, 0},
        {"no pixels", {}, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GreyBlock(c.values, c.w, c.h).GetOrientation(), c.code) << c.what;
}

TEST_F(PixelBlockTest, TurnsBringTheLightHalfRight)
{
    // The 3 x 2 block
    //   1 2 3
    //   4 5 6
    const std::initializer_list<int> values = {1, 2, 3, 4, 5, 6};
    struct Case
    {
        int orientation;
        unsigned width, height;
        std::vector<int> turned;
    };
    // Orientations 1 and 3 swap width and height; 2 turns the block half a turn, so the pixel
    // order reverses.
    const Case cases[] = {
        {0, 3, 2, GreyRow({1, 2, 3, 4, 5, 6})},
        // Counter-clockwise: new row r is old column 2 - r read downward.
        {1, 2, 3, GreyRow({3, 6, 2, 5, 1, 4})},
        {2, 3, 2, GreyRow({6, 5, 4, 3, 2, 1})},
        // Clockwise: new row r is old column r read upward.
        {3, 2, 3, GreyRow({4, 1, 5, 2, 6, 3})},
    };
    for (const Case& c : cases)
    {
        // A fresh block for each case, since Turn changes the block in place.
        PixelBlock block = GreyBlock(values, 3, 2);
        block.Turn(c.orientation);
        EXPECT_EQ(block.m_width, c.width) << c.orientation;
        EXPECT_EQ(block.m_height, c.height) << c.orientation;
        EXPECT_EQ(block.m_pixels, c.turned) << c.orientation;
    }
}

TEST_F(PixelBlockTest, ClippedPixelsUnderEitherWeights)
{
    // The same counts are expected under both weight sets: the two 255 pixels are overexposed, the
    // 0 pixel underexposed, and 1 and 254 count as neither.
    for (long conversion : {0L, 1L})
    {
        SetLumaWeights(conversion);
        // Start at -1 so that the test shows the call writes both counts.
        int over = -1, under = -1;
        GreyBlock({255, 255, 0, 1, 254, 128}, 3, 2).CountClipped(&over, &under);
        EXPECT_EQ(over, 2) << conversion;
        EXPECT_EQ(under, 1) << conversion;
    }
}

} // namespace
