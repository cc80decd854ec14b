#include "dialogs/chess_board_render.h"
#include "settings/chess_board_settings_values.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>
#include <omp.h>
#include <wx/image.h>

#include <cmath>
#include <cstring>

using testsupport::ScopedValue;

namespace
{

// The chart's angle in radians, with the chart's own pi of 3.1415926.
double ChartRadians(double degrees) { return degrees / 180.0 * 3.1415926; }

int Level(const wxImage& image, int x, int y) { return image.GetData()[(static_cast<size_t>(y) * image.GetWidth() + x) * 3]; }

class ChessBoardRender : public ::testing::Test
{
protected:
    // Renders a chart of the given size and cell counts as the dialog does (cell size = size /
    // count); the settings come back afterwards.
    wxImage Render(int width, int height, int cells_across, int cells_down, double angle, bool antialias,
                   unsigned char dark, unsigned char light)
    {
        ScopedValue<double> keep_angle(CChessBoardSettingsValues::angle, angle);
        ScopedValue<bool> keep_antialias(CChessBoardSettingsValues::antial, antialias);
        wxImage image(width, height, false);
        EXPECT_TRUE(RenderChessBoard(image, dark, light, height / cells_down, width / cells_across));
        return image;
    }
};

TEST_F(ChessBoardRender, DefaultChartIsFourUniformQuadrantsWithTheTopLeftDark)
{
    // The defaults: 2400 x 1800, 2 x 2 cells, levels 0 and 255, angle 0, antialiased. At angle
    // 0 the sample points are whole lattice points, so nothing is blended: four cells of
    // 1200 x 900, dark at the top left and bottom right.
    const wxImage image = Render(2400, 1800, 2, 2, 0.0, true, 0, 255);
    long counts[2][2][256] = {};
    const unsigned char* p = image.GetData();
    for (int y = 0; y < 1800; ++y)
        for (int x = 0; x < 2400; ++x, p += 3)
        {
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << "," << y;
            ++counts[y / 900][x / 1200][p[0]];
        }
    const long cell = 1200L * 900L;
    EXPECT_EQ(counts[0][0][0], cell);
    EXPECT_EQ(counts[0][1][255], cell);
    EXPECT_EQ(counts[1][0][255], cell);
    EXPECT_EQ(counts[1][1][0], cell);
}

TEST_F(ChessBoardRender, PixelInTheTopLeftCellIsDarkWithoutAntialiasing)
{
    // Column 100, row 100 of the default chart: the lattice point (2400 + 100, 1800 + 100)
    // lies in cell (2500 / 1200, 1900 / 900) = (2, 2), an even sum: dark.
    const wxImage image = Render(2400, 1800, 2, 2, 0.0, false, 0, 255);
    EXPECT_EQ(Level(image, 100, 100), 0);
    EXPECT_EQ(Level(image, 0, 0), 0);
    EXPECT_EQ(Level(image, 1300, 100), 255);
}

TEST_F(ChessBoardRender, AntialiasedBordersAreTheFloorOfAOnePixelRamp)
{
    // Turned by 5 degrees, a point at (dx, dy) from the centre lies at u = dx cos a + dy sin a
    // across the columns of cells and v = dy cos a - dx sin a down the rows, shifted by the
    // width and height. Across a column border at u0 = k * 40 the chart rises linearly from
    // the left cell's level at u0 - 1 to the right cell's at u0 (the blend of two lattice
    // points a pixel apart), and the pixel stores the floor of that level. Pixels at least a
    // lattice step away from every row border see no other blend.
    const int width = 321, height = 241, cell = 40;
    const double a = ChartRadians(5.0);
    const int dark = 30, light = 220;
    const wxImage image = Render(width, height, width / cell, height / cell, 5.0, true, dark, light);
    const auto level_of_cell = [&](double u, double v) {
        const bool odd = (static_cast<long>(std::floor(u / cell)) + static_cast<long>(std::floor(v / cell))) % 2 != 0;
        return odd ? light : dark;
    };
    int ramp_pixels = 0, flat_pixels = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double dx = x - width * 0.5, dy = y - height * 0.5;
            const double u = width + (width * 0.5 + (dx * std::cos(a) + dy * std::sin(a)));
            const double v = height + (height * 0.5 + (dy * std::cos(a) - dx * std::sin(a)));
            const double into_row = v - cell * std::floor(v / cell);
            if (into_row >= cell - 1.0)
                continue;
            const double border = cell * std::floor(u / cell) + cell;
            const double before = u - (border - 1.0);
            int expected = level_of_cell(u, v);
            if (before >= 0.0)
            {
                const int left = level_of_cell(u, v), right = level_of_cell(border, v);
                expected = static_cast<int>(std::floor(left + (right - left) * before));
                ++ramp_pixels;
            }
            else
            {
                ++flat_pixels;
            }
            ASSERT_EQ(Level(image, x, y), expected) << x << "," << y;
        }
    // About one pixel in every 40 of a row lies on a ramp.
    EXPECT_GT(ramp_pixels, width * height / 50);
    EXPECT_GT(flat_pixels, width * height / 2);
}

TEST_F(ChessBoardRender, SameImageOnOneAndFourThreads)
{
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    const wxImage one = Render(333, 211, 5, 3, 7.3, true, 12, 240);
    omp_set_num_threads(4);
    const wxImage four = Render(333, 211, 5, 3, 7.3, true, 12, 240);
    omp_set_num_threads(threads);
    EXPECT_EQ(std::memcmp(one.GetData(), four.GetData(), 333 * 211 * 3), 0);
}

TEST_F(ChessBoardRender, ElongatedTurnedChartAlternatesAcrossEveryBorder)
{
    // A 151 x 2400 chart of 50-pixel cells turned by atan(3/4): moving a pixel by (40, 30)
    // moves its lattice point by exactly one cell across (40 cos a + 30 sin a = 50, and
    // -40 sin a + 30 cos a = 0), and by (-30, 40) one cell down, so the two pixels must differ.
    // The lattice points of the top rows lie left of zero (at the top-left pixel
    // 151 + 75.5 - 75.5 * 0.8 - 1200 * 0.6 = -553.9), where a truncating division would merge
    // the cells on both sides of zero into one.
    const int width = 151, height = 2400, cell = 50;
    const double degrees = std::atan(0.75) * 180.0 / M_PI;
    const double a = ChartRadians(degrees);
    const wxImage image = Render(width, height, width / cell, height / cell, degrees, false, 0, 255);
    const auto near_border = [&](int x, int y) {
        const double dx = x - width * 0.5, dy = y - height * 0.5;
        const double u = width + (width * 0.5 + (dx * std::cos(a) + dy * std::sin(a)));
        const double v = height + (height * 0.5 + (dy * std::cos(a) - dx * std::sin(a)));
        const auto close = [&](double t) { return std::fabs(t - cell * std::round(t / cell)) < 1e-4; };
        return close(u) || close(v);
    };
    struct Step
    {
        int dx, dy;
    };
    int compared = 0;
    for (const Step step : {Step{40, 30}, Step{-30, 40}})
        for (int y = 0; y + step.dy < height; ++y)
            for (int x = std::max(0, -step.dx); x < width && x + step.dx < width; ++x)
            {
                const int x2 = x + step.dx, y2 = y + step.dy;
                if (near_border(x, y) || near_border(x2, y2))
                    continue;
                ++compared;
                ASSERT_NE(Level(image, x, y), Level(image, x2, y2)) << x << "," << y << " step " << step.dx;
            }
    EXPECT_GT(compared, width * height / 2);
}

TEST_F(ChessBoardRender, ZeroCellSizeIsRefusedAndLeavesTheImage)
{
    wxImage image(8, 8, true);
    EXPECT_FALSE(RenderChessBoard(image, 0, 255, 0, 4));
    EXPECT_FALSE(RenderChessBoard(image, 0, 255, 4, 0));
    for (int i = 0; i < 8 * 8 * 3; ++i)
        ASSERT_EQ(image.GetData()[i], 0);
}

} // namespace
