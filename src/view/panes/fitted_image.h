#pragma once

#include <wx/gdicmn.h>

// Where a picture of size `image` is drawn in `area`: the area less a margin of 4 pixels on
// every side, the picture fitted into that with its aspect ratio kept (its longer side, in
// proportion, fills the margin box; the other is rounded down), centred in the area. Empty
// when nothing can be drawn: an area or a picture without pixels, or a fitted side that
// rounds down to zero.
wxRect FitImageInArea(const wxSize& image, const wxRect& area);
