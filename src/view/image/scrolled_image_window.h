#pragma once

#include "view/image/image_paint_pixels.h"
#include "view/image/image_viewport.h"
#include "view/image/screen_pixels.h"

#include <wx/image.h>
#include <wx/scrolwin.h>

#include <vector>

class PixelCanvas;

// A scrollable panel that shows one image at one of the zoom steps (zoom_steps.h): the
// visible part stretched when zoomed in, centred in a thin frame when smaller than the window.
// It converts points and rectangles between the window and the image; the image window adds
// the ROIs, the mouse and the keys.
class CScrolledImageWindow : public wxScrolledWindow
{
public:
    // An empty window, for creation by class name.
    CScrolledImageWindow();
    // extra_style: window styles beside the two scroll bars.
    CScrolledImageWindow(wxWindow* parent, const wxSize& size, long extra_style = 0);

    // Limits `step` to the zoom table and to the minimum drawn size of the current image.
    void ClampZoomIndex(unsigned& step) const;

    // Shows `image` (shared, not copied) at the zoom step nearest to the current factor, limited
    // as ClampZoomIndex does, and repaints.
    void SetImage(const wxImage& image);

    // Paints the image on a context prepared for scrolling; nothing without an image or while
    // zooming.
    void OnDraw(wxDC& dc) override;

    // The visible part of the image and the virtual rectangle it occupies; both untouched when
    // there is no image.
    void GetVisibleRects(wxRect& imageRect, wxRect& windowRect) const;

    // Client point to image pixel, clamped into the image.
    wxPoint WindowToImagePoint(const wxPoint& client) const;
    // Image point to virtual coordinates (for a context prepared for scrolling), not clamped.
    wxPoint ImageToWindowPoint(const wxPoint& image) const;
    wxPoint ImageToWindowRealPoint(const wxRealPoint& image) const;
    // The virtual rectangle spanning the places of the first and last pixel of `image`.
    wxRect ImageToWindowRect(const wxRect& image) const;

    // Scrolls image point (x, y) to the middle of the client area, as near as the scroll range
    // allows. Does not repaint: callers refresh afterwards.
    void CenterOn(double x, double y);

    // The toolkit's immediate repaint and contents scrolling, both held back while zooming.
    void Update() override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // The system never erases the background: the painting covers the whole window.
    virtual void OnEraseBackground(wxEraseEvent& event);

    // The image shown (shared with the caller's image).
    wxImage m_image;
    // The zoom factor; one of the zoom steps once an image is set.
    double m_scale = 1.0;
    // Set while the factor, the virtual size and the scroll position are being changed
    // together; nothing is drawn or scrolled on screen meanwhile, the caller repaints after.
    bool m_zooming = false;

protected:
    ImageViewport Viewport() const;
    // Draws over the image where a paint has composed it, before it goes to the screen;
    // nothing here.
    virtual void DrawOverImage(PixelCanvas& canvas);

private:
    void OnSize(wxSizeEvent& event);
    // The parts of the client area that dc's paint repaints (virtual coordinates): those the
    // paint's clip holds, else the box of the update region, else all of it.
    std::vector<wxRect> RepaintedParts(wxDC& dc) const;
    // Composes the image within the parts (virtual coordinates), lets DrawOverImage draw over
    // it, and puts the parts on the screen in one copy.
    void PaintParts(wxDC& dc, const std::vector<wxRect>& parts);
    // What composes the image's look within box (virtual coordinates) for the screen.
    ImagePaintComposer ComposerFor(const ImagePaintPlan& plan, const wxRect& box) const;

    // Where a paint composes what it repaints straight from the image's pixels before it goes
    // to the screen: no paint converts more of the image than it shows, and no drawing surface
    // is ever larger than the window.
    CScreenPixels m_screen_pixels;

    wxDECLARE_DYNAMIC_CLASS(CScrolledImageWindow);
    wxDECLARE_EVENT_TABLE();
};
