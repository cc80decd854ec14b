#pragma once

#include "view/plots/area_average.h"
#include "view/plots/polyline_raster.h"

#include <functional>

#include <wx/gdicmn.h>

class wxDC;

// The pixels of rect as dc holds them, read in place: true where the context draws on an
// image in memory (a memory context on this toolkit), so that a large drawing is averaged down
// without first being converted as a whole; false for any other context or a rectangle that
// is not wholly inside its image.
bool ViewDrawnPixels(wxDC& dc, const wxRect& rect, PixelSource& pixels);

// Lets draw change the pixels of the image dc draws on, in place, and tells the context; false,
// with nothing drawn, where dc does not draw on an image in memory in a 32-bit format, or where
// its logical units are not the image's pixels (a scale, an origin, a clipping region).
bool DrawOnPixels(wxDC& dc, const std::function<void(const PixelWords&)>& draw);
