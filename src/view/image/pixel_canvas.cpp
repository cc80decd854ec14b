/*
 * Draws into a caller-owned block of packed pixels whose first word is the area's top-left corner.
 * Each call clips every rectangle to the area and changes it row by row, so parts outside the area
 * are skipped and nothing is written outside the block.
 */
#include "view/image/pixel_canvas.h"

#include <algorithm>

PixelCanvas::PixelCanvas(uint32_t* pixels, int stride, const wxRect& area)
    : m_pixels(pixels), m_stride(stride), m_area(area)
{
}

template <class Change>
void PixelCanvas::ForEachRow(const wxRect& rect, Change change)
{
    const wxRect part = rect.Intersect(m_area);
    if (part.width <= 0 || part.height <= 0)
        return;
    for (int y = part.y; y < part.y + part.height; ++y)
    {
        // Rows lie stride words apart; the row index is widened to size_t before the
        // multiplication.
        uint32_t* row = m_pixels + static_cast<size_t>(y - m_area.y) * m_stride + (part.x - m_area.x);
        change(row, row + part.width);
    }
}

void PixelCanvas::Fill(const std::vector<wxRect>& rects, uint32_t colour)
{
    for (const wxRect& rect : rects)
        ForEachRow(rect, [colour](uint32_t* first, uint32_t* last) { std::fill(first, last, colour); });
}

void PixelCanvas::Invert(const std::vector<wxRect>& rects)
{
    // XOR with the low 24 bits flips red, green and blue and leaves the top byte as it is;
    // applying it twice restores the pixel.
    constexpr uint32_t kAllColour = 0x00ffffff;
    for (const wxRect& rect : rects)
        ForEachRow(rect, [](uint32_t* first, uint32_t* last) {
            for (uint32_t* pixel = first; pixel != last; ++pixel)
                *pixel ^= kAllColour;
        });
}
