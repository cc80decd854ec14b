/*
 * Draws a picture fitted into an area, using the cache's copy rescaled to the drawn size, and
 * frames it one pixel outside.
 */
#include "view/panes/framed_picture.h"

#include "view/panes/fitted_image.h"
#include "view/panes/scaled_image_cache.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

wxRect DrawFramedPicture(wxDC& dc, const wxImage& picture, const wxRect& area, CScaledImageCache& cache)
{
    const wxRect drawn = FitImageInArea(picture.GetSize(), area);
    if (drawn.IsEmpty())
        return drawn;
    dc.DrawBitmap(wxBitmap(cache.Get(picture, drawn.GetSize())), drawn.GetPosition());
    // The changers put the caller's pen and brush back when they go out of scope.
    wxDCPenChanger pen(dc, *wxBLACK_PEN);
    wxDCBrushChanger brush(dc, *wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(drawn).Inflate(1));
    return drawn;
}
