#include "view/plots/area_average.h"

#include "view/plots/drawn_pixels.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <vector>

namespace
{

// An image whose red byte is `red`, green red + 1 and blue red + 2 at each pixel.
wxImage Ramp(int width, int height, const std::vector<unsigned char>& red)
{
    wxImage image(width, height, false);
    for (int i = 0; i < width * height; ++i)
        image.SetRGB(i % width, i / width, red[i], red[i] + 1, red[i] + 2);
    return image;
}

wxImage AreaAverage(const wxImage& image, const wxSize& size)
{
    wxImage target(size, false);
    AreaAverage(PixelsOf(image), target);
    return target;
}

std::vector<int> Reds(const wxImage& image)
{
    std::vector<int> reds;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            reds.push_back(image.GetRed(x, y));
    return reds;
}

TEST(AreaAverage, AWholeFactorAveragesSquareBlocksRoundingHalvesUp)
{
    // 2 x 2 blocks of 4 x 2 pixels: (0 + 1 + 4 + 2) / 4 = 1.75 -> 2 and (10 + 20 + 30 + 40) / 4 = 25;
    // green adds 1 to each pixel (2.75 -> 3, 26), blue 2 (3.75 -> 4, 27).
    const wxImage shrunk = AreaAverage(Ramp(4, 2, {0, 1, 10, 20, 4, 2, 30, 40}), wxSize(2, 1));
    ASSERT_TRUE(shrunk.IsOk());
    EXPECT_EQ(Reds(shrunk), (std::vector<int>{2, 25}));
    EXPECT_EQ(shrunk.GetGreen(0, 0), 3);
    EXPECT_EQ(shrunk.GetBlue(1, 0), 27);
}

// Pixels as words 0x00RRGGBB in native byte order, red as given, green red + 1, blue red + 2.
std::vector<uint32_t> Words(const std::vector<unsigned char>& red)
{
    std::vector<uint32_t> words;
    for (const unsigned char r : red)
        words.push_back(static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(r + 1) << 8 | (r + 2u));
    return words;
}

PixelSource WordPixels(const std::vector<uint32_t>& words, int width)
{
    PixelSource source;
    source.data = reinterpret_cast<const unsigned char*>(words.data());
    source.width = width;
    source.height = static_cast<int>(words.size()) / width;
    source.stride = 4 * width;
    source.pixel_bytes = 4;
    source.red = 2;
    source.green = 1;
    source.blue = 0;
    return source;
}

TEST(AreaAverage, ThirtyTwoBitWordsGiveTheSameBlocks)
{
    const std::vector<uint32_t> words = Words({0, 1, 10, 20, 4, 2, 30, 40});
    wxImage shrunk(2, 1, false);
    AreaAverage(WordPixels(words, 4), shrunk);
    EXPECT_EQ(Reds(shrunk), (std::vector<int>{2, 25}));
    EXPECT_EQ(shrunk.GetGreen(0, 0), 3);
    EXPECT_EQ(shrunk.GetBlue(1, 0), 27);
    // A 3 x 3 block of 0 .. 8: (36 + 4) / 9 = 4; green 45 -> 5, blue 54 -> 6.
    const std::vector<uint32_t> nine = Words({0, 1, 2, 3, 4, 5, 6, 7, 8});
    wxImage one(1, 1, false);
    AreaAverage(WordPixels(nine, 3), one);
    EXPECT_EQ(Reds(one), (std::vector<int>{4}));
    EXPECT_EQ(one.GetGreen(0, 0), 5);
    EXPECT_EQ(one.GetBlue(0, 0), 6);
}

TEST(AreaAverage, EqualSizesCopy)
{
    const wxImage image = Ramp(3, 2, {5, 50, 250, 7, 70, 170});
    EXPECT_EQ(Reds(AreaAverage(image, image.GetSize())), (std::vector<int>{5, 50, 250, 7, 70, 170}));
}

TEST(AreaAverage, AShrinkByAFractionWeighsThePixelsItCovers)
{
    // 3 pixels onto 2: the first covers pixel 0 and half of pixel 1, (0 x 2 + 90) / 3 = 30; the
    // second half of pixel 1 and pixel 2, (90 + 180 x 2) / 3 = 150.
    EXPECT_EQ(Reds(AreaAverage(Ramp(3, 1, {0, 90, 180}), wxSize(2, 1))), (std::vector<int>{30, 150}));
}

TEST(AreaAverage, AStretchedStripRepeatsItsRowAndBlendsOnlyWhereTwoPixelsMeet)
{
    // 2 pixels onto 5: each target fifth covers 2/5 of the strip; the middle one half of each.
    const wxImage stretched = AreaAverage(Ramp(2, 1, {0, 200}), wxSize(5, 3));
    EXPECT_EQ(Reds(stretched), (std::vector<int>{0, 0, 100, 200, 200, 0, 0, 100, 200, 200, 0, 0, 100, 200, 200}));
}

TEST(AreaAverage, ASourceWithoutPixelsChangesNothing)
{
    wxImage target = Ramp(2, 1, {7, 9});
    AreaAverage(PixelsOf(wxImage()), target);
    EXPECT_EQ(Reds(target), (std::vector<int>{7, 9}));
}

class DrawnPixels : public testing::Test
{
protected:
    // 8 x 4 pixels, white, with black columns 0 and 1, drawn without smoothing.
    DrawnPixels() : bitmap(8, 4), dc(bitmap)
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 0, 2, 4);
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
};

TEST_F(DrawnPixels, AreReadWhereTheContextKeepsThem)
{
    PixelSource pixels;
    ASSERT_TRUE(ViewDrawnPixels(dc, wxRect(0, 0, 8, 4), pixels));
    // Shrunk by 4: the first pixel averages 8 black and 8 white ones, (8 x 255 + 8) / 16 = 128.
    wxImage shrunk(2, 1, false);
    AreaAverage(pixels, shrunk);
    EXPECT_EQ(Reds(shrunk), (std::vector<int>{128, 255}));
    EXPECT_EQ(shrunk.GetBlue(0, 0), 128);
    // A part of them: columns 1 to 4 hold one black column, (255 x 3 + 0) / 4 = 191.25 -> 191.
    ASSERT_TRUE(ViewDrawnPixels(dc, wxRect(1, 0, 4, 4), pixels));
    wxImage part(1, 1, false);
    AreaAverage(pixels, part);
    EXPECT_EQ(part.GetGreen(0, 0), 191);
}

TEST_F(DrawnPixels, NotBeyondTheirImage)
{
    PixelSource pixels;
    EXPECT_FALSE(ViewDrawnPixels(dc, wxRect(4, 0, 8, 4), pixels));
    EXPECT_FALSE(ViewDrawnPixels(dc, wxRect(0, 0, 0, 4), pixels));
}

} // namespace
