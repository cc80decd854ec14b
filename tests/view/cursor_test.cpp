/*
 * Tests how 16 by 16 pictures become cursors. The red channel alone picks each pixel's state.
 * BuildCursorMasks packs those states into AND and XOR bit rows that GetCursorPixel reads back,
 * and CursorImage renders the masks as an image with alpha. CCursor::CreateFromImage refuses other
 * sizes. The last suite loads the process-wide cursors once and checks their hot spots.
 */
#include "view/cursor.h"
#include "view/cursor_masks.h"

#include "resources/embedded_resources.h"

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

namespace
{

wxImage Grey(unsigned char red, unsigned char green = 0, unsigned char blue = 0)
{
    // Every pixel gets the same colour, so one red value fixes the state of the whole picture.
    wxImage image(kCursorSize, kCursorSize);
    image.SetRGB(wxRect(0, 0, kCursorSize, kCursorSize), red, green, blue);
    return image;
}

// Pairs a red value with its expected state; the table tests both sides of each boundary, such as
// 200 and 201.
struct Threshold
{
    unsigned char red;
    CursorPixel pixel;
};

// The red value decides alone: above 200 white, 101..200 inverting, 51..100 transparent, else black.
const Threshold kThresholds[] = {
    {255, CursorPixel::White},       {201, CursorPixel::White},       {200, CursorPixel::Inverting},
    {101, CursorPixel::Inverting},   {100, CursorPixel::Transparent}, {51, CursorPixel::Transparent},
    {50, CursorPixel::Black},        {0, CursorPixel::Black},
};

class CursorThreshold : public testing::TestWithParam<Threshold>
{
};

TEST_P(CursorThreshold, RedValueGivesThePixelState)
{
    const CursorMasks masks = BuildCursorMasks(Grey(GetParam().red));
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x)
            ASSERT_EQ(GetCursorPixel(masks, x, y), GetParam().pixel) << "(" << x << ", " << y << ")";
}

// Names each instance after its red value, such as Red200, so a failure shows the value; the names
// stay unique because no red value repeats in the table.
INSTANTIATE_TEST_SUITE_P(Thresholds, CursorThreshold, testing::ValuesIn(kThresholds),
                         [](const testing::TestParamInfo<Threshold>& info) {
                             return "Red" + std::to_string(info.param.red);
                         });

TEST(CursorMasks, GreenAndBlueHaveNoEffect)
{
    // Green and blue at full strength with red at 0 must still give black.
    const CursorMasks masks = BuildCursorMasks(Grey(0, 255, 255));
    EXPECT_EQ(GetCursorPixel(masks, 3, 9), CursorPixel::Black);
}

// Sixteen pixels make two bytes per row, so pixel 15 of row 1 lands in byte 1 x 2 + 1 = 3, bit 0,
// giving 0x01.
TEST(CursorMasks, RowsAreTwoBytesWithTheLeftmostPixelInTheTopBit)
{
    // White at (0, 0), (8, 0) and (15, 1); black elsewhere: only XOR bits, none in AND.
    wxImage image = Grey(0);
    image.SetRGB(0, 0, 255, 255, 255);
    image.SetRGB(8, 0, 255, 255, 255);
    image.SetRGB(15, 1, 255, 255, 255);
    const CursorMasks masks = BuildCursorMasks(image);
    std::array<uint8_t, 32> expected_xor{};
    expected_xor[0] = 0x80; // row 0, first byte: pixel 0
    expected_xor[1] = 0x80; // row 0, second byte: pixel 8
    expected_xor[3] = 0x01; // row 1, second byte: pixel 15
    EXPECT_EQ(masks.xor_mask, expected_xor);
    EXPECT_EQ(masks.and_mask, (std::array<uint8_t, 32>{}));
}

// Red 67 lies in 51..100 (transparent) and 169 lies in 101..200 (inverting); (3, 5) is two columns
// from the inverting pixel, so it gets no outline.
TEST(CursorImage, InvertingPixelsTurnBlackWithAWhiteOutline)
{
    // A transparent picture with one inverting pixel at (5, 5) and a white one at (0, 15).
    wxImage picture = Grey(67);
    picture.SetRGB(5, 5, 169, 169, 169);
    picture.SetRGB(0, 15, 255, 255, 255);
    const wxImage image = CursorImage(BuildCursorMasks(picture));
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(5, 5), wxIMAGE_ALPHA_OPAQUE);
    EXPECT_EQ(image.GetRed(5, 5), 0);
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x)
            if (x != 5 || y != 5)
            {
                EXPECT_EQ(image.GetAlpha(x, y), wxIMAGE_ALPHA_OPAQUE) << x << ", " << y;
                EXPECT_EQ(image.GetRed(x, y), 255) << x << ", " << y;
            }
    EXPECT_EQ(image.GetAlpha(3, 5), wxIMAGE_ALPHA_TRANSPARENT);
    EXPECT_EQ(image.GetAlpha(7, 7), wxIMAGE_ALPHA_TRANSPARENT);
    EXPECT_EQ(image.GetAlpha(0, 15), wxIMAGE_ALPHA_OPAQUE);
    EXPECT_EQ(image.GetRed(0, 15), 255);
}

TEST(CCursor, RefusesPicturesThatAreNotSixteenBySixteen)
{
    CCursor cursor;
    EXPECT_FALSE(cursor.CreateFromImage(wxImage(32, 32), 0, 0));
    EXPECT_FALSE(cursor.CreateFromImage(wxImage(16, 15), 0, 0));
    EXPECT_FALSE(cursor.CreateFromImage(wxImage(), 0, 0));
    EXPECT_FALSE(cursor.IsOk());

    // A failed call after a successful one must keep the cursor already made, checked by comparing
    // the ref data pointers.
    ASSERT_TRUE(cursor.CreateFromImage(Grey(0), 3, 4));
    const wxObjectRefData* made = cursor.GetRefData();
    EXPECT_FALSE(cursor.CreateFromImage(wxImage(32, 32), 0, 0));
    EXPECT_EQ(cursor.GetRefData(), made);
}

class ProcessCursors : public testing::Test
{
protected:
    // Runs once before the suite: the handlers and embedded resources must be registered before
    // LoadCursors reads its pictures.
    static void SetUpTestSuite()
    {
        wxXmlResource::Get()->InitAllHandlers();
        RegisterEmbeddedResources();
        LoadCursors();
    }
};

TEST_F(ProcessCursors, AreValidWithTheirHotSpots)
{
    EXPECT_TRUE(g_cursor_cross.IsOk());
    EXPECT_TRUE(g_cursor_cross_add.IsOk());
    EXPECT_TRUE(g_cursor_hand.IsOk());
    EXPECT_TRUE(g_cursor_hand_active.IsOk());
    EXPECT_EQ(g_cursor_cross.GetHotSpot(), wxPoint(7, 8));
    EXPECT_EQ(g_cursor_cross_add.GetHotSpot(), wxPoint(7, 8));
    EXPECT_EQ(g_cursor_hand.GetHotSpot(), wxPoint(10, 10));
    EXPECT_EQ(g_cursor_hand_active.GetHotSpot(), wxPoint(10, 10));
}

} // namespace
