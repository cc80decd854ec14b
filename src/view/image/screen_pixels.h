#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

class wxDC;
typedef struct _cairo_surface cairo_surface_t;

// A block of pixels that a paint fills itself (0x00RRGGBB words) and puts on its context in one
// copy: the context receives only the pixels it shows, never a whole image to shrink. Kept
// between paints and only ever grown, so that a paint does not wait for an allocation.
class CScreenPixels
{
public:
    CScreenPixels() = default;
    ~CScreenPixels();
    CScreenPixels(const CScreenPixels&) = delete;
    CScreenPixels& operator=(const CScreenPixels&) = delete;

    // Room for at least size pixels; row r starts Stride() words after row r - 1. Null when
    // the room cannot be had.
    uint32_t* Reserve(const wxSize& size);
    int Stride() const;

    // Copies the parts from the pixels, whose top-left pixel goes to origin, onto dc (logical
    // coordinates at a user scale of 1). The parts must lie within what dc's paint repaints:
    // they are drawn past the paint's clip, which cairo would check every part against, a cost
    // of parts squared for the many strips that a tick of the ROI outlines repaints. False when
    // dc does not draw with cairo, as every window and memory context of the toolkit's GTK 3
    // build does.
    bool DrawOn(wxDC& dc, const wxPoint& origin, const std::vector<wxRect>& parts);

private:
    cairo_surface_t* m_surface = nullptr;
    wxSize m_size;
};
