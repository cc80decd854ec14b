#include "view/image/cursor.h"
#include "view/image/cursor_masks.h"

#include "resources/embedded_resources.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace
{

using testsupport::PumpEvents;
using testsupport::WaitUntil;

wxImage Grey(unsigned char red, unsigned char green = 0, unsigned char blue = 0)
{
    wxImage image(kCursorSize, kCursorSize);
    image.SetRGB(wxRect(0, 0, kCursorSize, kCursorSize), red, green, blue);
    return image;
}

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

INSTANTIATE_TEST_SUITE_P(Thresholds, CursorThreshold, testing::ValuesIn(kThresholds),
                         [](const testing::TestParamInfo<Threshold>& info) {
                             return "Red" + std::to_string(info.param.red);
                         });

TEST(CursorMasks, GreenAndBlueHaveNoEffect)
{
    const CursorMasks masks = BuildCursorMasks(Grey(0, 255, 255));
    EXPECT_EQ(GetCursorPixel(masks, 3, 9), CursorPixel::Black);
}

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

    ASSERT_TRUE(cursor.CreateFromImage(Grey(0), 3, 4));
    const wxObjectRefData* made = cursor.GetRefData();
    EXPECT_FALSE(cursor.CreateFromImage(wxImage(32, 32), 0, 0));
    EXPECT_EQ(cursor.GetRefData(), made);
}

class ProcessCursors : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        wxXmlResource::Get()->InitAllHandlers();
        RegisterEmbeddedResources();
        LoadCursors();
    }
};

// The pointer's cursor as the X server shows it, read back with the XFixes extension: the
// cursor the server really uses, not what the toolkit was given.
struct ShownCursor
{
    int width = 0;
    int height = 0;
    wxPoint hot_spot;
    unsigned long serial = 0;
    std::vector<uint32_t> argb; // rows top to bottom, alpha in the top byte
};

ShownCursor CursorOnScreen()
{
    Display* display = wxGetX11Display();
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    ShownCursor shown;
    if (!image)
        return shown;
    shown.width = image->width;
    shown.height = image->height;
    shown.hot_spot = wxPoint(image->xhot, image->yhot);
    shown.serial = image->cursor_serial;
    // The library hands each 32-bit pixel over in an unsigned long.
    shown.argb.assign(image->pixels, image->pixels + image->width * image->height);
    XFree(image);
    return shown;
}

// Whether the pixel's red value makes it an inverting pixel of the picture (101 to 200).
bool Inverting(const wxImage& picture, int x, int y)
{
    return x >= 0 && y >= 0 && x < kCursorSize && y < kCursorSize && picture.GetRed(x, y) > 100 &&
           picture.GetRed(x, y) <= 200;
}

bool NextToInverting(const wxImage& picture, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Inverting(picture, x + dx, y + dy))
                return true;
    return false;
}

// The shown cursor is the picture pixel for pixel by its red values: above 200 white, 50 and
// below black, 51 to 100 transparent. The X server cannot invert the screen, so inverting
// pixels and their outline are only required to be opaque and transparent pixels beside them
// are not checked.
testing::AssertionResult ShowsThePicture(const ShownCursor& shown, const wxImage& picture)
{
    if (shown.width != kCursorSize || shown.height != kCursorSize)
        return testing::AssertionFailure() << "a cursor of " << shown.width << " x " << shown.height << " pixels";
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x)
        {
            const uint32_t pixel = shown.argb[y * kCursorSize + x];
            const int red = picture.GetRed(x, y);
            uint32_t expected = 0;
            if (Inverting(picture, x, y))
            {
                if ((pixel >> 24) == 0xff)
                    continue;
                return testing::AssertionFailure() << "the inverting pixel (" << x << ", " << y << ") is not opaque";
            }
            if (red > 200)
                expected = 0xffffffff;
            else if (red <= 50)
                expected = 0xff000000;
            else if (NextToInverting(picture, x, y))
                continue;
            if (pixel != expected)
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << pixel
                                                   << ", not " << expected;
        }
    return testing::AssertionSuccess();
}

TEST_F(ProcessCursors, TheXServerShowsEachPictureWithItsHotSpot)
{
    int event_base = 0, error_base = 0;
    ASSERT_TRUE(XFixesQueryExtension(wxGetX11Display(), &event_base, &error_base));

    // A window under the pointer, which shows the cursor set on it.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "cursors", wxPoint(100, 100), wxSize(200, 200));
    auto* area = new wxWindow(frame, wxID_ANY);
    frame->Show();
    EXPECT_TRUE(WaitUntil([area] { return area->IsShownOnScreen(); }));
    wxUIActionSimulator().MouseMove(area->ClientToScreen(wxPoint(60, 60)));

    const struct
    {
        const CCursor& cursor;
        const char* picture;
        wxPoint hot_spot;
    } cases[] = {
        {g_cursor_cross, "cursor_cross.bmp", {7, 8}},
        {g_cursor_cross_add, "cursor_cross_add.bmp", {7, 8}},
        {g_cursor_hand, "cursor_hand.bmp", {10, 10}},
        {g_cursor_hand_active, "cursor_hand_active.bmp", {10, 10}},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(c.cursor.IsOk()) << c.picture;
        const unsigned long before = CursorOnScreen().serial;
        area->SetCursor(c.cursor);
        const bool shown_now = WaitUntil([before] { return CursorOnScreen().serial != before; });
        EXPECT_TRUE(shown_now) << c.picture << " never reached the screen";
        if (!shown_now)
            continue;
        const ShownCursor shown = CursorOnScreen();
        EXPECT_EQ(shown.hot_spot, c.hot_spot)
            << c.picture << " shows its hot spot at " << shown.hot_spot.x << ", " << shown.hot_spot.y;
        EXPECT_TRUE(ShowsThePicture(shown, LoadResourceImage(c.picture))) << c.picture;
    }
    frame->Destroy();
    PumpEvents();
}

} // namespace
