#pragma once

#include <wx/gdicmn.h>

#include <vector>

class wxDC;

// The rectangles (the context's logical coordinates) that a paint may change, as the drawing
// system clips it: during a paint, the exact parts of the window to be repainted, of which the
// toolkit's update region keeps only the bounding box on GTK. Empty when the context cannot
// tell.
std::vector<wxRect> PaintClipRectangles(wxDC& dc);
