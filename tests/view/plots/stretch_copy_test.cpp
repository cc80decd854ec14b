/*
 * Tests StretchCopy by drawing a generated source bitmap onto a black 24-bit memory bitmap and
 * reading the result back as an image. Pattern builds sources pixel by pixel from a colour
 * function; Stretched connects the two memory contexts, copies the whole source, and reports
 * StretchCopy's result. The cases check area averaging when halving, exact copies at equal size,
 * placement on the target rectangle, and that empty or negative targets copy nothing.
 */
#include "view/plots/stretch_copy.h"

#include "support/gui/image_compare.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <functional>

namespace
{

using testsupport::PixelIs;

wxImage Pattern(int width, int height, const std::function<wxColour(int, int)>& colour)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const wxColour c = colour(x, y);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    return image;
}

// Stretches all of `source` onto `target_rect` of a black canvas of the given size.
wxImage Stretched(const wxImage& source, wxSize canvas, const wxRect& target_rect, bool* copied = nullptr)
{
    wxBitmap source_bitmap(source);
    wxMemoryDC source_dc;
    source_dc.SelectObjectAsSource(source_bitmap);
    wxBitmap target_bitmap(canvas.x, canvas.y, 24);
    {
        // The inner scope destroys the target context before ConvertToImage, so the bitmap is no
        // longer selected into it when it is read.
        wxMemoryDC target_dc(target_bitmap);
        target_dc.SetBackground(*wxBLACK_BRUSH);
        // Clearing to black gives uncovered pixels a known colour that the tests compare against.
        target_dc.Clear();
        const bool result = StretchCopy(target_dc, source_dc, target_rect, wxRect(wxPoint(0, 0), source.GetSize()));
        if (copied != nullptr)
            *copied = result;
    }
    return target_bitmap.ConvertToImage();
}

TEST(StretchCopy, AveragesTheAreaEachTargetPixelCovers)
{
    // Halved, each target pixel covers one black and one white column: (0 + 255) / 2.
    const wxImage stripes = Pattern(8, 4, [](int x, int) { return x % 2 ? *wxWHITE : *wxBLACK; });
    const wxImage result = Stretched(stripes, {4, 2}, wxRect(0, 0, 4, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(PixelIs(result, x, y, wxColour(128, 128, 128), 1)) << x << ", " << y;
}

TEST(StretchCopy, AtEqualSizesCopiesEveryPixel)
{
    // Each target pixel covers exactly one source pixel, so it keeps that pixel's colour.
    const wxImage pattern = Pattern(7, 5, [](int x, int y) { return wxColour(x * 37, y * 51, (x * y * 29) % 256); });
    // The 7 × 5 target at (2, 3) ends at column 8 and row 7, the canvas's last ones, so being
    // inside needs only the lower bounds.
    const wxImage result = Stretched(pattern, {9, 8}, wxRect(2, 3, 7, 5));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x)
        {
            const bool inside = x >= 2 && y >= 3;
            const wxColour expected =
                inside ? wxColour(pattern.GetRed(x - 2, y - 3), pattern.GetGreen(x - 2, y - 3),
                                  pattern.GetBlue(x - 2, y - 3))
                       : *wxBLACK;
            ASSERT_TRUE(PixelIs(result, x, y, expected)) << x << ", " << y;
        }
}

TEST(StretchCopy, LandsOnItsTargetRectangle)
{
    const wxImage white = Pattern(8, 8, [](int, int) { return *wxWHITE; });
    // The target covers columns 3 to 6 and rows 4 to 5; the checks take two opposite inner corners
    // and the pixels just left, right and below.
    const wxImage result = Stretched(white, {10, 10}, wxRect(3, 4, 4, 2));
    EXPECT_TRUE(PixelIs(result, 3, 4, *wxWHITE));
    EXPECT_TRUE(PixelIs(result, 6, 5, *wxWHITE));
    EXPECT_TRUE(PixelIs(result, 2, 4, *wxBLACK));
    EXPECT_TRUE(PixelIs(result, 7, 5, *wxBLACK));
    EXPECT_TRUE(PixelIs(result, 3, 6, *wxBLACK));
}

TEST(StretchCopy, EmptyOrNegativeRectanglesCopyNothing)
{
    const wxImage white = Pattern(4, 4, [](int, int) { return *wxWHITE; });
    for (const wxRect& target : {wxRect(0, 0, 0, 4), wxRect(0, 0, 4, -2)})
    {
        // Starting from true means a false result can only come from StretchCopy.
        bool copied = true;
        const wxImage result = Stretched(white, {4, 4}, target, &copied);
        EXPECT_FALSE(copied);
        EXPECT_TRUE(PixelIs(result, 0, 0, *wxBLACK));
    }
}

} // namespace
