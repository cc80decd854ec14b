#pragma once

#include <wx/image.h>

class wxBitmap;
class wxMemoryDC;

// What `dc` has drawn on `bitmap` (selected in it), shrunk to `size` by area averages. The
// pixels are read where the context keeps them, without a conversion of the whole bitmap;
// only a context of another kind is deselected and converted first.
wxImage ShrinkDrawnPixels(wxMemoryDC& dc, wxBitmap& bitmap, const wxSize& size);
