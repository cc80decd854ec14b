#pragma once

#include <wx/gdicmn.h>

// What an image window's drawing and coordinate maps depend on. Virtual coordinates are
// pixels of the whole scrollable area; client coordinates those of the visible part.
struct ImageViewport
{
    wxSize image;        // the image's pixels; empty when there is no valid image
    double scale = 1.0;  // the zoom factor
    wxSize client;       // the visible client area
    wxPoint origin;      // the virtual point of the client's top-left corner (the scroll offset)
    wxSize virtual_size; // the scrollable area
};

// How to paint the image on a context prepared for scrolling (virtual coordinates).
struct ImagePaintPlan
{
    enum class Kind
    {
        Nothing,      // no image, or no client area to paint on
        ScaledImage,  // zoomed out beyond the window: the whole image at user scale `scale`
        StretchedPart, // zoomed in beyond the window: the visible pixels stretched
        CentredImage, // the image fits at least one way: stretched, centred, framed, the rest
                      // of the window background
    };

    Kind kind = Kind::Nothing;
    double user_scale = 1.0;
    wxRect source; // image pixels
    wxRect target; // virtual coordinates at the user scale
    wxRect frame;  // CentredImage: the black one-pixel frame around target
};

// Truncates toward zero like a cast, but a value beyond the range of int gives its nearest end
// instead of undefined behaviour.
int TruncToInt(double value);

ImagePaintPlan PlanImagePaint(const ImageViewport& viewport);

// The part of the virtual area that a paint has to cover: the client area's damaged box
// (client coordinates; empty outside a paint event, meaning all of it), within the client area.
wxRect DamagedVirtualArea(const ImageViewport& viewport, const wxRect& damaged_client_box);

// The visible part of the image and the virtual rectangle it occupies; false, leaving both
// untouched, when there is no image.
bool GetVisibleImageRects(const ImageViewport& viewport, wxRect& image_rect, wxRect& window_rect);

// Client point to image pixel, clamped into the image.
wxPoint MapWindowToImage(const ImageViewport& viewport, const wxPoint& client);
// Image point to virtual coordinates, not clamped.
wxPoint MapImageToWindow(const ImageViewport& viewport, const wxRealPoint& image);
// The same for many points of one viewport: the visible rectangles are worked out once.
class ImageToWindowMap
{
public:
    explicit ImageToWindowMap(const ImageViewport& viewport);
    wxPoint operator()(const wxRealPoint& image) const;

private:
    wxRect m_image_rect, m_window_rect;
};
// Image rectangle to the virtual rectangle that spans the places of its first and last pixel.
wxRect MapImageRectToWindow(const ImageViewport& viewport, const wxRect& image);

// The scroll offset that brings image point (x, y) to the middle of the client area, before
// the scroll range limits it.
wxPoint CentringOrigin(const ImageViewport& viewport, double x, double y);
