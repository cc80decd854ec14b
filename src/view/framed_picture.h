#pragma once

#include <wx/gdicmn.h>

class wxDC;

// The black one-pixel frame just outside a picture drawn at picture (the ROI image, the
// navigator's thumbnail).
void DrawFrameAround(wxDC& dc, const wxRect& picture);
