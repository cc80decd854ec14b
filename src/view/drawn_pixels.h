#pragma once

#include "view/area_average.h"

#include <wx/gdicmn.h>

class wxDC;

// The pixels of rect as dc holds them, read in place: true where the context draws on an
// image in memory (a memory context on this toolkit), so that a large drawing is averaged down
// without first being converted as a whole; false for any other context or a rectangle that
// is not wholly inside its image.
bool ViewDrawnPixels(wxDC& dc, const wxRect& rect, PixelSource& pixels);
