/*
 * Keeps one cairo RGB24 image surface that grows to the largest size asked for and is reused
 * between paints. The caller writes packed pixels through the pointer from Reserve and Stride,
 * then DrawOn copies chosen parts onto the wxDC's cairo context. Reserve flushes the surface
 * before handing out its memory, and DrawOn marks it dirty before using it as a source, so cairo
 * sees the direct writes.
 */
#include "view/image/screen_pixels.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>

CScreenPixels::~CScreenPixels()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

uint32_t* CScreenPixels::Reserve(const wxSize& size)
{
    // Each dimension grows to the larger of old and new, so 300x100 followed by 100x300 gives
    // 300x300; later requests within that reuse the surface.
    if (!m_surface || m_size.x < size.x || m_size.y < size.y)
    {
        if (m_surface)
            cairo_surface_destroy(m_surface);
        m_size = wxSize(std::max(size.x, m_size.x), std::max(size.y, m_size.y));
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_size.x, m_size.y);
        if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS)
        {
            cairo_surface_destroy(m_surface);
            m_surface = nullptr;
            m_size = wxSize();
            return nullptr;
        }
    }
    // The pixels are written behind cairo's back.
    cairo_surface_flush(m_surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface));
}

int CScreenPixels::Stride() const
{
    // cairo reports the stride in bytes; callers index in 32-bit words.
    return m_surface ? cairo_image_surface_get_stride(m_surface) / int(sizeof(uint32_t)) : 0;
}

bool CScreenPixels::DrawOn(wxDC& dc, const wxPoint& origin, const std::vector<wxRect>& parts)
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    auto* paint = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (!paint || !m_surface)
        return false;
    wxRect box;
    for (const wxRect& part : parts)
        box.Union(part);
    // No parts means nothing to copy, which still counts as drawn.
    if (box.IsEmpty())
        return true;
    // The same surface and the same mapping from logical coordinates, with one rectangle for
    // the clip.
    cairo_t* cairo = cairo_create(cairo_get_group_target(paint));
    cairo_matrix_t matrix;
    cairo_get_matrix(paint, &matrix);
    cairo_set_matrix(cairo, &matrix);
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_clip(cairo);
    cairo_surface_mark_dirty(m_surface);
    // SOURCE replaces the pixels rather than blending, and NEAREST keeps the copy pixel for pixel
    // at integer origins.
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo, m_surface, origin.x, origin.y);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    for (const wxRect& part : parts)
        cairo_rectangle(cairo, part.x, part.y, part.width, part.height);
    cairo_fill(cairo);
    cairo_destroy(cairo);
    return true;
}
