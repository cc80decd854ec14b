/*
 * Works out, from one viewport (image size, scale, client size and scroll origin in virtual
 * pixels), what to paint and how window and image coordinates map. PlanImagePaint and
 * GetVisibleImageRects make the same choice: when the view cuts the image on both axes they
 * describe the visible part, stretched; otherwise they describe the whole image, centred when
 * smaller than the client. The mapping functions all go through GetVisibleImageRects, so a click
 * and a drawn point agree on one pair of rectangles. CentringOrigin gives the scroll origin that
 * brings an image point to the client's centre.
 */
#include "view/image/image_viewport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{

// Empty images and zero, negative, NaN or infinite scales count as no image; NaN fails the
// comparison with zero.
bool HasImage(const ImageViewport& viewport)
{
    return viewport.image.x > 0 && viewport.image.y > 0 && viewport.scale > 0 && std::isfinite(viewport.scale);
}

// The columns and rows in view: [i0, i1) x [j0, j1), where the ends lie `end_margin` beyond
// the last partly visible pixel, as the painting (1.5) and the maps (1.01) want them.
struct VisibleSpan
{
    int i0, j0, i1, j1;
};

VisibleSpan SpanInView(const ImageViewport& viewport, double end_margin)
{
    const double s = viewport.scale;
    const double x0 = viewport.origin.x, y0 = viewport.origin.y;
    const double x1 = x0 + viewport.client.x, y1 = y0 + viewport.client.y;
    // Virtual coordinates divided by the scale give image pixels: at scale 2, origin 100 and
    // client width 300, i0 = 50 and i1 = trunc(400 / 2 + 1.5) = 201.
    return {TruncToInt(x0 / s), TruncToInt(y0 / s), TruncToInt(x1 / s + end_margin), TruncToInt(y1 / s + end_margin)};
}

bool ImageExceedsView(const ImageViewport& viewport, const VisibleSpan& span)
{
    // Both axes must be cut; an image cut on only one axis is planned as a whole image.
    return span.i1 - span.i0 < viewport.image.x && span.j1 - span.j0 < viewport.image.y;
}

} // namespace

int TruncToInt(double value)
{
    // NaN gives 0 and out-of-range values saturate, so no float-to-int conversion overflows;
    // everything else truncates toward zero, so -0.7 gives 0.
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

ImagePaintPlan PlanImagePaint(const ImageViewport& viewport)
{
    ImagePaintPlan plan;
    if (!HasImage(viewport) || viewport.client.x <= 0 || viewport.client.y <= 0)
        return plan;
    const double s = viewport.scale;
    const int width = viewport.image.x, height = viewport.image.y;
    VisibleSpan span = SpanInView(viewport, 1.5);

    if (ImageExceedsView(viewport, span))
    {
        // Below 1:1 the whole image is planned at the virtual origin, with source and target equal
        // in image pixels and the scale kept in user_scale.
        if (s < 1)
        {
            plan.kind = ImagePaintPlan::Kind::ScaledImage;
            plan.user_scale = s;
            plan.source = plan.target = wxRect(0, 0, width, height);
            return plan;
        }
        // The 1.5 margin can run past the last column or row; clamping keeps the source inside the
        // image.
        span.i1 = std::min(span.i1, width);
        span.j1 = std::min(span.j1, height);
        plan.kind = ImagePaintPlan::Kind::StretchedPart;
        plan.source = wxRect(span.i0, span.j0, span.i1 - span.i0, span.j1 - span.j0);
        // The target is the source span times the scale, truncated: at scale 2.5 a span from 10 to
        // 20 gives x 25 and width 25.
        plan.target = wxRect(TruncToInt(span.i0 * s), TruncToInt(span.j0 * s), TruncToInt((span.i1 - span.i0) * s),
                             TruncToInt((span.j1 - span.j0) * s));
        return plan;
    }

    // At least one pixel, so that a tiny image at a small scale still shows.
    const int zoomed_width = std::max(1, TruncToInt(width * s));
    const int zoomed_height = std::max(1, TruncToInt(height * s));
    const int cw = viewport.client.x, ch = viewport.client.y;
    // Half the spare room, truncated: client 101 and image 50 give offset 25; an image as wide as
    // the client or wider starts at 0.
    const int ox = cw > zoomed_width ? TruncToInt((cw - zoomed_width) * 0.5) : 0;
    const int oy = ch > zoomed_height ? TruncToInt((ch - zoomed_height) * 0.5) : 0;
    plan.kind = ImagePaintPlan::Kind::CentredImage;
    plan.source = wxRect(0, 0, width, height);
    plan.target = wxRect(ox, oy, zoomed_width, zoomed_height);
    // One pixel outside the target on each side.
    plan.frame = wxRect(ox - 1, oy - 1, zoomed_width + 2, zoomed_height + 2);
    return plan;
}

wxRect DamagedVirtualArea(const ImageViewport& viewport, const wxRect& damaged_client_box)
{
    const wxRect client(wxPoint(0, 0), viewport.client);
    // An empty damaged box stands for the whole client.
    wxRect damaged = damaged_client_box.IsEmpty() ? client : client.Intersect(damaged_client_box);
    if (damaged.width <= 0 || damaged.height <= 0)
        return wxRect();
    // Offsetting by the scroll origin turns client coordinates into virtual ones.
    damaged.Offset(viewport.origin);
    return damaged;
}

bool GetVisibleImageRects(const ImageViewport& viewport, wxRect& image_rect, wxRect& window_rect)
{
    if (!HasImage(viewport))
        return false;
    const double s = viewport.scale;
    const int width = viewport.image.x, height = viewport.image.y;
    const VisibleSpan span = SpanInView(viewport, 1.01);
    if (ImageExceedsView(viewport, span))
    {
        image_rect = wxRect(span.i0, span.j0, span.i1 - span.i0, span.j1 - span.j0);
        window_rect = wxRect(TruncToInt(span.i0 * s), TruncToInt(span.j0 * s), TruncToInt((span.i1 - span.i0) * s),
                             TruncToInt((span.j1 - span.j0) * s));
        return true;
    }
    // Unlike the paint plan, the sizes stay fractional until the end and have no one-pixel
    // minimum, so window_rect can be zero wide.
    const double zoomed_width = s * width, zoomed_height = s * height;
    const int cw = viewport.client.x, ch = viewport.client.y;
    const int ox = cw > zoomed_width ? TruncToInt((cw - zoomed_width) * 0.5) : 0;
    const int oy = ch > zoomed_height ? TruncToInt((ch - zoomed_height) * 0.5) : 0;
    image_rect = wxRect(0, 0, width, height);
    window_rect = wxRect(ox, oy, TruncToInt(zoomed_width), TruncToInt(zoomed_height));
    return true;
}

wxPoint MapWindowToImage(const ImageViewport& viewport, const wxPoint& client)
{
    wxRect image_rect, window_rect;
    if (!GetVisibleImageRects(viewport, image_rect, window_rect))
        return wxPoint(0, 0);
    // An image drawn less than a pixel wide has no width to divide by: its first pixel.
    const auto map = [](int virtual_coordinate, int window_start, int window_length, int image_start,
                        int image_length) {
        if (window_length <= 0)
            return image_start;
        // Multiplied before dividing: exact for whole numbers, so a pixel boundary stays put.
        return TruncToInt(double(virtual_coordinate - window_start) * image_length / window_length + image_start);
    };
    int x = map(client.x + viewport.origin.x, window_rect.x, window_rect.width, image_rect.x, image_rect.width);
    int y = map(client.y + viewport.origin.y, window_rect.y, window_rect.height, image_rect.y, image_rect.height);
    // Points in the margins around a centred image clamp to the nearest edge pixel.
    x = std::clamp(x, 0, viewport.image.x - 1);
    y = std::clamp(y, 0, viewport.image.y - 1);
    return wxPoint(x, y);
}

wxPoint MapImageToWindow(const ImageViewport& viewport, const wxRealPoint& image)
{
    return ImageToWindowMap(viewport)(image);
}

ImageToWindowMap::ImageToWindowMap(const ImageViewport& viewport)
{
    // Without an image both rectangles stay empty, so every point maps to the window position (0,
    // 0).
    GetVisibleImageRects(viewport, m_image_rect, m_window_rect);
}

wxPoint ImageToWindowMap::operator()(const wxRealPoint& image) const
{
    const auto map = [](double image_coordinate, int image_start, int image_length, int window_start,
                        int window_length) {
        if (image_length <= 0)
            return window_start;
        // With image_rect 100 wide from 0 and window_rect 250 wide from 0, image x 40 maps to 40 *
        // 250 / 100 = 100.
        return TruncToInt((image_coordinate - image_start) * window_length / image_length + window_start);
    };
    return wxPoint(map(image.x, m_image_rect.x, m_image_rect.width, m_window_rect.x, m_window_rect.width),
                   map(image.y, m_image_rect.y, m_image_rect.height, m_window_rect.y, m_window_rect.height));
}

wxRect MapImageRectToWindow(const ImageViewport& viewport, const wxRect& image)
{
    const wxPoint first = MapImageToWindow(viewport, wxRealPoint(image.x, image.y));
    const wxPoint last =
        MapImageToWindow(viewport, wxRealPoint(image.x + image.width - 1, image.y + image.height - 1));
    // Maps the top-left corners of the first and last pixels; min and abs keep the size positive,
    // and +1 counts both ends. At scale 4 a rectangle two pixels wide from x 0 maps to 0 and 4,
    // giving width 5.
    return wxRect(std::min(first.x, last.x), std::min(first.y, last.y), std::abs(last.x - first.x) + 1,
                  std::abs(last.y - first.y) + 1);
}

wxPoint CentringOrigin(const ImageViewport& viewport, double x, double y)
{
    const double s = viewport.scale;
    // Also catches NaN; the origin then stays as it is.
    if (!(s > 0))
        return viewport.origin;
    const double x0 = viewport.origin.x, y0 = viewport.origin.y;
    const double x1 = x0 + viewport.client.x, y1 = y0 + viewport.client.y;
    // The view's centre in image coordinates; the origin moves by the distance to (x, y) times the
    // scale. At scale 2, origin 0 and client 200 the centre is 50, so x 80 gives origin 60. The
    // result is not limited to the scroll range.
    const double centre_x = (x0 / s + x1 / s) * 0.5;
    const double centre_y = (y0 / s + y1 / s) * 0.5;
    return wxPoint(viewport.origin.x + TruncToInt((x - centre_x) * s), viewport.origin.y + TruncToInt((y - centre_y) * s));
}
