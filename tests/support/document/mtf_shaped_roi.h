#pragma once

#include "document/roi_data.h"

#include <wx/gdicmn.h>

// A ROI at rect whose MTF has four bins 1, a, 0, 0 in every channel: it falls through 0.5
// between bins 1 and 2, at 1 + (a - 0.5) / a bins, so that its MTF50 grows with a (for
// a >= 0.5). No EXIF record, a blank edge record.
ROIData ROIWithMTF(double a, const wxRect& rect);
