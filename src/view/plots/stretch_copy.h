#pragma once

#include <wx/gdicmn.h>

class wxDC;

// Copies src_rect of `src` onto dst_rect of `dst`, stretched; both rectangles in their
// context's logical coordinates. Each target pixel takes the average of the source area it
// covers, so that the thin lines of a plot drawn large survive the shrinking. Returns false,
// drawing nothing, when a rectangle is empty or the copy fails.
bool StretchCopy(wxDC& dst, wxDC& src, const wxRect& dst_rect, const wxRect& src_rect);
