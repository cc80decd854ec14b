/*
 * Maps between image pixels and the navigator's thumbnail: it rounds the visible part's corners to
 * a frame in thumbnail pixels, maps a pointer on the thumbnail back to image coordinates, and
 * builds the pane caption from the zoom.
 */
#include "view/panes/navigator_geometry.h"

#include "platform/c_format.h"
#include "view/image/image_viewport.h"

#include <algorithm>
#include <cmath>

namespace
{

int ScaleToThumbnail(double position, int image_side, int thumbnail_side)
{
    // Adding 0.5 before truncating rounds to the nearest pixel; for example, position 250 of a
    // 1000-pixel side on a 200-pixel thumbnail gives 200 × 0.25 + 0.5 = 50.5, which becomes 50.
    return TruncToInt(thumbnail_side * (position / image_side) + 0.5);
}

} // namespace

wxRect ViewFrameOnThumbnail(const wxRect2DDouble& visible, const wxSize& image, const wxSize& thumbnail)
{
    // Both sizes are divisors in the scaling, so a side of zero or less returns early rather than
    // dividing by it.
    if (image.x <= 0 || image.y <= 0 || thumbnail.x <= 0 || thumbnail.y <= 0)
        return wxRect();
    const int x0 = ScaleToThumbnail(visible.m_x, image.x, thumbnail.x);
    const int y0 = ScaleToThumbnail(visible.m_y, image.y, thumbnail.y);
    const int x1 = ScaleToThumbnail(visible.m_x + visible.m_width, image.x, thumbnail.x);
    const int y1 = ScaleToThumbnail(visible.m_y + visible.m_height, image.y, thumbnail.y);
    // When the visible part is narrower than one thumbnail pixel, x1 − x0 rounds to 0, so the size
    // is held at 1.
    return wxRect(x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1));
}

wxRealPoint ThumbnailToImage(const wxPoint& pointer, const wxRect& thumbnail, const wxSize& image)
{
    return wxRealPoint(double(pointer.x - thumbnail.x) / thumbnail.width * image.x,
                       double(pointer.y - thumbnail.y) / thumbnail.height * image.y);
}

// lround turns 0.2999… into 30 rather than truncating it to 29.
wxString NavigatorCaption(double zoom)
{
    // The steps are decimal fractions that binary floating point holds a hair above or below.
    return wxString::FromUTF8(FormatC("Navigator (zoom %d%%)", static_cast<int>(std::lround(zoom * 100))));
}
