#pragma once

#include <wx/gdicmn.h>

class CScaledImageCache;
class wxDC;
class wxImage;

// Draws picture fitted into area (FitImageInArea), rescaled through cache, with a black
// one-pixel frame just outside it: the ROI image and the navigator's thumbnail. Returns where
// the picture went; empty, drawing nothing, when it does not fit.
wxRect DrawFramedPicture(wxDC& dc, const wxImage& picture, const wxRect& area, CScaledImageCache& cache);
