#include "view/plots/drawn_pixels.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <cairo.h>

namespace
{

// The image surface a context draws on, when it draws on one in a 32-bit format.
cairo_surface_t* DrawnSurface(wxDC& dc)
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (context == nullptr || wxGraphicsRenderer::GetDefaultRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return nullptr;
    cairo_t* cairo = static_cast<cairo_t*>(context->GetNativeContext());
    if (cairo == nullptr)
        return nullptr;
    cairo_surface_t* surface = cairo_get_target(cairo);
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return nullptr;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return nullptr;
    return surface;
}

} // namespace

bool ViewDrawnPixels(wxDC& dc, const wxRect& rect, PixelSource& pixels)
{
    cairo_surface_t* surface = DrawnSurface(dc);
    if (surface == nullptr)
        return false;
    const wxRect image(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    if (rect.IsEmpty() || !image.Contains(rect))
        return false;
    cairo_surface_flush(surface);
    // A native-endian 32-bit word 0xAARRGGBB per pixel; the drawing is opaque, so the
    // premultiplied ARGB format holds the plain colours too.
    pixels.stride = cairo_image_surface_get_stride(surface);
    pixels.pixel_bytes = 4;
    pixels.data = cairo_image_surface_get_data(surface) + rect.y * pixels.stride + rect.x * pixels.pixel_bytes;
    pixels.width = rect.width;
    pixels.height = rect.height;
#if wxBYTE_ORDER == wxLITTLE_ENDIAN
    pixels.red = 2;
    pixels.green = 1;
    pixels.blue = 0;
#else
    pixels.red = 1;
    pixels.green = 2;
    pixels.blue = 3;
#endif
    return true;
}

bool DrawOnPixels(wxDC& dc, const std::function<void(const PixelWords&)>& draw)
{
    // Only where a logical unit is a pixel of the image and nothing is clipped.
    double scale_x = 0, scale_y = 0;
    dc.GetUserScale(&scale_x, &scale_y);
    // Without a clipping region the box is the whole context.
    wxRect clip;
    const bool clipped = dc.GetClippingBox(clip) && !clip.Contains(wxRect(dc.GetSize()));
    if (scale_x != 1 || scale_y != 1 || dc.GetLogicalOrigin() != wxPoint(0, 0) ||
        dc.GetDeviceOrigin() != wxPoint(0, 0) || clipped)
        return false;
    cairo_surface_t* surface = DrawnSurface(dc);
    if (surface == nullptr)
        return false;
    cairo_surface_flush(surface);
    PixelWords pixels;
    pixels.data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    pixels.width = cairo_image_surface_get_width(surface);
    pixels.height = cairo_image_surface_get_height(surface);
    pixels.stride = cairo_image_surface_get_stride(surface);
    draw(pixels);
    cairo_surface_mark_dirty(surface);
    return true;
}
