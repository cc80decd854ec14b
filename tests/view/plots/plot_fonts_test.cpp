/*
 * Checks SetupPlotFonts, which sets the point sizes of the five global plot fonts from
 * CPlotBar::font_size and the scale it is given, and records that scale in CPlotBar::draw_scale.
 * The size test pins font_size case by case through ScopedValue. Both tests pin draw_scale so that
 * it is put back after the test. The style test checks the fixed bold and italic flags of each
 * font.
 */
#include "view/plots/plot_fonts.h"

#include "support/scoped_value.h"
#include "view/plots/plot_bar.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

using testsupport::ScopedValue;

// The order matches FontCase::points, so the two arrays compare element by element.
std::array<int, 5> FontSizes()
{
    return {g_font_tick.point_size, g_font_axis.point_size, g_font_caption.point_size, g_font_detail.point_size,
            g_font_nyquist.point_size};
}

struct FontCase
{
    int font_size;
    int scale;
    std::array<int, 5> points; // tick, axis, caption, detail, Nyquist
};

// Bases 12, 12, 10, 8, 8 times the scale, times 0.7, 0.8, 1.0 or 1.2, truncated:
// Tiny 8.4 8.4 7 5.6 5.6; Small 9.6 9.6 8 6.4 6.4; Big 14.4 14.4 12 9.6 9.6;
// scale 2 Normal 24 24 20 16 16; scale 4 Big 57.6 57.6 48 38.4 38.4.
const FontCase kCases[] = {
    {0, 1, {8, 8, 7, 5, 5}},     {1, 1, {9, 9, 8, 6, 6}},      {2, 1, {12, 12, 10, 8, 8}},
    {3, 1, {14, 14, 12, 9, 9}},  {2, 2, {24, 24, 20, 16, 16}}, {3, 4, {57, 57, 48, 38, 38}},
    // Stored sizes outside 0..3 count as the nearest end.
    {-5, 1, {8, 8, 7, 5, 5}},    {9, 1, {14, 14, 12, 9, 9}},
};

TEST(SetupPlotFonts, SizesFollowTheScaleAndTheFontSize)
{
    // SetupPlotFonts writes draw_scale (checked at the end of each case), so the value is saved
    // here and restored when the test ends.
    const ScopedValue<int> draw_scale(CPlotBar::draw_scale, 1);
    for (const FontCase& c : kCases)
    {
        // Scoped to one iteration, so each case starts from the saved font size again.
        const ScopedValue<int> font_size(CPlotBar::font_size, c.font_size);
        SetupPlotFonts(c.scale);
        EXPECT_EQ(FontSizes(), c.points) << "font size " << c.font_size << ", scale " << c.scale;
        EXPECT_EQ(CPlotBar::draw_scale, c.scale);
    }
}

// The flags are checked only at scale 1 with the pinned Normal size.
TEST(SetupPlotFonts, StylesAreFixedPerFont)
{
    const ScopedValue<int> draw_scale(CPlotBar::draw_scale, 1);
    SetupPlotFonts(1);
    EXPECT_FALSE(g_font_tick.italic || g_font_tick.bold);
    EXPECT_TRUE(g_font_axis.italic && g_font_axis.bold);
    EXPECT_TRUE(!g_font_caption.italic && g_font_caption.bold);
    EXPECT_FALSE(g_font_detail.italic || g_font_detail.bold);
    EXPECT_TRUE(!g_font_nyquist.italic && g_font_nyquist.bold);
}

} // namespace
