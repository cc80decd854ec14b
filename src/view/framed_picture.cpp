/*
 * Draws a black one-pixel outline just outside a picture; the changers restore the pen and brush
 * afterwards.
 */
#include "view/framed_picture.h"

#include <wx/dc.h>

void DrawFrameAround(wxDC& dc, const wxRect& picture)
{
    wxDCPenChanger pen(dc, *wxBLACK_PEN);
    wxDCBrushChanger brush(dc, *wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(picture).Inflate(1));
}
