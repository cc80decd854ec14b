#pragma once

#include <wx/gdicmn.h>

class wxDC;

// Copies src_rect of `src` onto dst_rect of `dst`, stretched; both rectangles in their
// context's logical coordinates. Without halftone each target pixel takes the nearest source
// pixel (image windows: pixels stay sharp); with halftone it takes the average of the source
// area it covers (plots: thin lines drawn large survive the shrinking). Returns false, drawing
// nothing, when a rectangle is empty or the copy fails.
bool StretchCopy(wxDC& dst, wxDC& src, const wxRect& dst_rect, const wxRect& src_rect, bool halftone);
