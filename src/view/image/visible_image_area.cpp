/*
 * Divides the virtual coordinates of the client area's corners by the scale to get the visible
 * part of the image and its centre, both in unrounded image coordinates.
 */
#include "view/image/visible_image_area.h"

#include <algorithm>

namespace
{

struct ClientCorners
{
    double x0, y0, x1, y1; // virtual points of the client's corners (0, 0) and (width, height)
};

ClientCorners CornersOf(const ImageViewport& viewport)
{
    return {double(viewport.origin.x), double(viewport.origin.y), double(viewport.origin.x + viewport.client.x),
            double(viewport.origin.y + viewport.client.y)};
}

} // namespace

VisibleImageArea VisibleAreaOf(const ImageViewport& viewport)
{
    const double s = viewport.scale;
    const ClientCorners c = CornersOf(viewport);
    VisibleImageArea area;
    area.x = c.x0 / s;
    area.y = c.y0 / s;
    // A difference of the divided corners: with origin x 200, client width 400 and scale 2, x is
    // 100 and width is 200.
    area.width = c.x1 / s - c.x0 / s;
    area.height = c.y1 / s - c.y0 / s;
    // An image with no pixels leaves the area unlimited.
    if (viewport.image.x > 0 && viewport.image.y > 0)
    {
        area.width = std::min(area.width, double(viewport.image.x));
        area.height = std::min(area.height, double(viewport.image.y));
    }
    return area;
}

wxRealPoint ViewCentreOf(const ImageViewport& viewport)
{
    const double s = viewport.scale;
    const ClientCorners c = CornersOf(viewport);
    return wxRealPoint((c.x1 / s + c.x0 / s) * 0.5, (c.y1 / s + c.y0 / s) * 0.5);
}
