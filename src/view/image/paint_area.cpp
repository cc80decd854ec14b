/*
 * Reads the exact clip rectangles of a paint from the cairo context behind a wxDC and rounds each
 * outward to whole pixels. The result is empty when the context has no cairo behind it or cairo
 * cannot list the clip as rectangles.
 */
#include "view/image/paint_area.h"

#include <cairo.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <cmath>

std::vector<wxRect> PaintClipRectangles(wxDC& dc)
{
    std::vector<wxRect> rectangles;
    wxGraphicsContext* context = dc.GetGraphicsContext();
    // Every context of the toolkit's GTK 3 build draws with cairo.
    auto* cairo = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (!cairo)
        return rectangles;
    // The list is destroyed below whatever its status.
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cairo);
    if (list->status == CAIRO_STATUS_SUCCESS)
        for (int i = 0; i < list->num_rectangles; ++i)
        {
            const cairo_rectangle_t& r = list->rectangles[i];
            // Floor the start and ceil the end so every touched pixel is covered: x 2.5 with width
            // 1 ends at 3.5, giving left 2 and width 4 - 2 = 2.
            const int left = int(std::floor(r.x)), top = int(std::floor(r.y));
            rectangles.emplace_back(left, top, int(std::ceil(r.x + r.width)) - left,
                                    int(std::ceil(r.y + r.height)) - top);
        }
    cairo_rectangle_list_destroy(list);
    return rectangles;
}
