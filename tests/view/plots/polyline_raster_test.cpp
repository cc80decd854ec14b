#include "view/plots/polyline_raster.h"

#include "view/plots/dc_plot_canvas.h"
#include "view/plots/drawn_pixels.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr uint32_t kWhite = 0xffffffffu;

// A white image of 32-bit words to draw on.
struct Pixels
{
    Pixels(int width, int height) : words(static_cast<size_t>(width) * height, kWhite), width(width), height(height) {}

    PixelWords View() { return {words.data(), width, height, static_cast<std::ptrdiff_t>(width) * 4}; }
    uint32_t At(int x, int y) const { return words[static_cast<size_t>(y) * width + x] | 0xff000000u; }

    // The drawn pixels as (x, y).
    std::set<std::pair<int, int>> Drawn() const
    {
        std::set<std::pair<int, int>> drawn;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != kWhite)
                    drawn.insert({x, y});
        return drawn;
    }

    std::vector<uint32_t> words;
    int width;
    int height;
};

std::set<std::pair<int, int>> Block(int x0, int x1, int y0, int y1)
{
    std::set<std::pair<int, int>> block;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            block.insert({x, y});
    return block;
}

uint32_t Word(const PlotColour& c)
{
    return 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

const PlotColour kInk{10, 20, 30};

TEST(PolylineRaster, LevelLineWithRoundEnds)
{
    // Width 4 from (10, 10) to (20, 10): the pixels whose centres lie within 2 of it. Rows 9 and
    // 10 (centres 0.5 off the line) reach sqrt(4 - 0.25) = 1.94 beyond the ends: columns 8..21;
    // rows 8 and 11 (1.5 off) reach sqrt(4 - 2.25) = 1.32: columns 9..20; rows 7 and 12 none.
    Pixels image(32, 24);
    RasterizePolylines({{{kInk, 4, PlotPenStyle::Solid}, {{10, 10}, {20, 10}}}}, image.View());
    std::set<std::pair<int, int>> expected = Block(8, 21, 9, 10);
    for (const auto& p : Block(9, 20, 8, 8))
        expected.insert(p);
    for (const auto& p : Block(9, 20, 11, 11))
        expected.insert(p);
    EXPECT_EQ(image.Drawn(), expected);
    EXPECT_EQ(image.At(15, 10), Word(kInk));
}

TEST(PolylineRaster, OddWidthsStandOnPixelCentres)
{
    // Width 3 from (5, 5) to (5, 15) is stroked through (5.5, 5.5) .. (5.5, 15.5): columns 4..6,
    // whose centres lie within 1.5; the round ends reach 1.5 beyond, to the centres of rows 4
    // and 16, where they are sqrt(2.25 - 1) = 1.12 wide: columns 4..6 again.
    Pixels image(16, 24);
    RasterizePolylines({{{kInk, 3, PlotPenStyle::Solid}, {{5, 5}, {5, 15}}}}, image.View());
    EXPECT_EQ(image.Drawn(), Block(4, 6, 4, 16));
}

TEST(PolylineRaster, LongDashesOfTheToolkit)
{
    // The toolkit's long dash: 19 on, 9 off, from the start, each dash with round ends. On row 9
    // (1.94 reach) the dashes on 0..19, 28..47, 56..75 and 84..100 cover 0..20, 26..48, 54..76
    // and 82..101.
    Pixels image(120, 20);
    RasterizePolylines({{{kInk, 4, PlotPenStyle::LongDash}, {{0, 10}, {60, 10}, {100, 10}}}}, image.View());
    std::string row;
    for (int x = 0; x < 110; ++x)
        row += image.At(x, 9) == kWhite ? '.' : '#';
    EXPECT_EQ(row, std::string(21, '#') + std::string(5, '.') + std::string(23, '#') + std::string(5, '.') +
                       std::string(23, '#') + std::string(5, '.') + std::string(20, '#') + std::string(8, '.'));
}

TEST(PolylineRaster, TheLastLineDrawnLiesOnTop)
{
    const PlotColour first{200, 0, 0}, second{0, 0, 200};
    Pixels image(40, 40);
    RasterizePolylines({{{first, 4, PlotPenStyle::Solid}, {{0, 20}, {39, 20}}},
                        {{second, 4, PlotPenStyle::Solid}, {{20, 0}, {20, 39}}}},
                       image.View());
    EXPECT_EQ(image.At(20, 20), Word(second));
    EXPECT_EQ(image.At(5, 20), Word(first));
    EXPECT_EQ(image.At(20, 5), Word(second));
}

TEST(PolylineRaster, FarOffVerticesAndDegenerateLines)
{
    // A line from far off on one side to far off on the other crosses the whole image in rows
    // 48..51; a single vertex draws nothing; two equal vertices draw a round dot of width 4.
    Pixels image(64, 100);
    RasterizePolylines({{{kInk, 4, PlotPenStyle::Solid}, {{-1000000, 50}, {1000000, 50}}},
                        {{kInk, 4, PlotPenStyle::Solid}, {{30, 10}}},
                        {{kInk, 4, PlotPenStyle::LongDash}, {{-1000000, -1000000}, {-999000, 1000000}}}},
                       image.View());
    EXPECT_EQ(image.Drawn(), Block(0, 63, 48, 51));
    Pixels dot(20, 20);
    RasterizePolylines({{{kInk, 4, PlotPenStyle::Solid}, {{10, 10}, {10, 10}}}}, dot.View());
    std::set<std::pair<int, int>> expected = Block(8, 11, 9, 10);
    for (const auto& p : Block(9, 10, 8, 11))
        expected.insert(p);
    EXPECT_EQ(dot.Drawn(), expected);
}

// Smooth curves as the plots draw them, each of 200 vertices across the image.
std::vector<PlotPolyline> PlotLikeCurves(const wxSize& size, int width, PlotPenStyle style)
{
    std::vector<PlotPolyline> lines;
    for (int k = 0; k < 6; ++k)
    {
        PlotPolyline line{{{static_cast<unsigned char>(40 * k), 150, 150}, width, style}, {}};
        for (int i = 0; i < 200; ++i)
        {
            const double x = -10 + 20.0 * i / 199 + 0.7 * k;
            const double value = k % 2 ? 0.5 * std::erfc(-x / (1.5 + 0.2 * k)) : 0.9 * std::exp(-x * x / (3 + k));
            line.vertices.emplace_back(static_cast<int>(std::lround(i * (size.x - 1) / 199.0)),
                                       static_cast<int>(std::lround(size.y * (0.05 + 0.9 * (1 - value)))));
        }
        lines.push_back(line);
    }
    return lines;
}

wxImage DrawnBy(bool rasterize, const std::vector<PlotPolyline>& lines, const wxSize& size)
{
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CDCPlotCanvas canvas(dc, true);
        if (rasterize)
            EXPECT_TRUE(DrawOnPixels(dc, [&](const PixelWords& pixels) { RasterizePolylines(lines, pixels); }));
        else
            canvas.DrawPolylines(lines);
    }
    return bitmap.ConvertToImage();
}

TEST(PolylineRaster, DrawsWhatTheToolkitDrawsOnAnAliasedContext)
{
    // The pens of the supersampled line pass (widths of 2, 3 or 4 times a pixel's, twice that for
    // the selected channel), solid or in long dashes. The toolkit approximates round ends by
    // polygons and rounds its coordinates to 1/256 pixel, so a pixel whose centre lies within a
    // hair of a line's edge may come out otherwise: no more than one in a hundred of the drawn.
    const wxSize size(950 * 2, 500 * 2);
    for (int width : {2, 3, 4, 6, 8})
        for (PlotPenStyle style : {PlotPenStyle::Solid, PlotPenStyle::LongDash})
        {
            const std::vector<PlotPolyline> lines = PlotLikeCurves(size, width, style);
            const wxImage toolkit = DrawnBy(false, lines, size);
            const wxImage ours = DrawnBy(true, lines, size);
            int drawn = 0, differing = 0;
            for (int i = 0; i < size.x * size.y; ++i)
            {
                const unsigned char* a = toolkit.GetData() + 3 * i;
                const unsigned char* b = ours.GetData() + 3 * i;
                drawn += a[0] != 255 || a[1] != 255 || a[2] != 255;
                differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
            }
            EXPECT_GT(drawn, 1000) << "width " << width;
            EXPECT_LE(differing * 100, drawn)
                << "width " << width << ", style " << static_cast<int>(style) << ": " << differing << " of " << drawn;
        }
}

TEST(PolylineRaster, BandsDrawWhatOneBandDraws)
{
    // Rows cut into bands for the threads: every pixel as drawn in one piece, whether the cut
    // falls across lines, discs or dashes, and with more bands than rows.
    const wxSize size(400, 300);
    std::vector<PlotPolyline> lines;
    for (int width : {2, 3, 8})
        for (PlotPenStyle style : {PlotPenStyle::Solid, PlotPenStyle::LongDash})
            for (PlotPolyline& line : PlotLikeCurves(size, width, style))
                lines.push_back(line);
    lines.push_back({{kInk, 4, PlotPenStyle::Solid}, {{-50, -50}, {450, 350}, {0, 299}}});
    Pixels whole(size.x, size.y);
    RasterizePolylines(lines, whole.View(), 1);
    ASSERT_GT(whole.Drawn().size(), 10000u);
    for (int bands : {2, 3, 7, 64, 1000})
    {
        Pixels banded(size.x, size.y);
        RasterizePolylines(lines, banded.View(), bands);
        EXPECT_TRUE(banded.words == whole.words) << bands << " bands";
    }
}

TEST(PolylineRaster, ContextsThatAreNotPlainPixelsAreLeftToTheToolkit)
{
    // A scaled or clipped context has no plain pixels to draw on: the toolkit draws, and keeps to
    // the clipping region.
    wxBitmap bitmap(100, 100);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const auto draws_on_pixels = [&] { return DrawOnPixels(dc, [](const PixelWords&) {}); };
    EXPECT_TRUE(draws_on_pixels());
    dc.SetUserScale(2, 2);
    EXPECT_FALSE(draws_on_pixels());
    dc.SetUserScale(1, 1);
    dc.SetClippingRegion(wxRect(0, 0, 50, 100));
    EXPECT_FALSE(draws_on_pixels());
    CDCPlotCanvas canvas(dc, true, true);
    canvas.DrawPolylines({{{kInk, 4, PlotPenStyle::Solid}, {{10, 50}, {90, 50}}}});
    dc.DestroyClippingRegion();
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetRed(30, 50), kInk.r);
    EXPECT_EQ(image.GetRed(70, 50), 255);
}

} // namespace
