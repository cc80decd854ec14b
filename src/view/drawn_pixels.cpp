#include "view/drawn_pixels.h"

#include "view/area_average.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <cairo.h>

namespace
{

// The image surface a memory context draws on, when it draws on one in a 32-bit format.
cairo_surface_t* DrawnSurface(wxMemoryDC& dc)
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

wxImage ShrinkDrawnPixels(wxMemoryDC& dc, wxBitmap& bitmap, const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return wxImage();
    cairo_surface_t* surface = DrawnSurface(dc);
    if (surface == nullptr)
    {
        dc.SelectObject(wxNullBitmap);
        return AreaAverage(bitmap.ConvertToImage(), size);
    }
    cairo_surface_flush(surface);
    // A native-endian 32-bit word 0xAARRGGBB per pixel; the drawing is opaque, so the
    // premultiplied ARGB format holds the plain colours too.
    PixelSource source;
    source.data = cairo_image_surface_get_data(surface);
    source.width = cairo_image_surface_get_width(surface);
    source.height = cairo_image_surface_get_height(surface);
    source.stride = cairo_image_surface_get_stride(surface);
    source.pixel_bytes = 4;
#if wxBYTE_ORDER == wxLITTLE_ENDIAN
    source.red = 2;
    source.green = 1;
    source.blue = 0;
#else
    source.red = 1;
    source.green = 2;
    source.blue = 3;
#endif
    wxImage shrunk(size, false);
    AreaAverage(source, shrunk);
    return shrunk;
}
