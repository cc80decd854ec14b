#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

// Pixels (0x00RRGGBB words) of one area of a window, addressed by the window's virtual
// coordinates: what a paint composes before it goes to the screen. All drawing is cut to the
// area.
class PixelCanvas
{
public:
    // pixels: the area's top-left pixel; rows stride words apart.
    PixelCanvas(uint32_t* pixels, int stride, const wxRect& area);

    const wxRect& Area() const { return m_area; }

    // Every pixel of the rectangles takes colour.
    void Fill(const std::vector<wxRect>& rects, uint32_t colour);
    // Every pixel of the rectangles turns to its opposite colour; one covered twice comes back,
    // as under a pen that inverts the screen.
    void Invert(const std::vector<wxRect>& rects);

private:
    template <class Change>
    void ForEachRow(const wxRect& rect, Change change);

    uint32_t* m_pixels;
    int m_stride;
    wxRect m_area;
};
