#pragma once

#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/string.h>

// The outer edge of the navigator's two-pixel frame around the visible part of an image of
// size `image` on its thumbnail of size `thumbnail`, in thumbnail pixels: the visible part's
// corners scaled to the thumbnail and rounded to the nearest pixel; the inner line lies one
// pixel inside. At least one pixel each way, so that the frame of a tiny part stays
// visible. Empty when the image or thumbnail has no pixels.
wxRect ViewFrameOnThumbnail(const wxRect2DDouble& visible, const wxSize& image, const wxSize& thumbnail);

// The image point under pointer (pane pixels) on a thumbnail drawn at `thumbnail`, not limited
// to the image.
wxRealPoint ThumbnailToImage(const wxPoint& pointer, const wxRect& thumbnail, const wxSize& image);

// "Navigator (zoom N%)" with the zoom factor in per cent.
wxString NavigatorCaption(double zoom);
