/*
 * Shows an image in a scrolled window at one of the zoom steps, repainting only the damaged part.
 * Each query builds an ImageViewport from the current image size, scale, client size, scroll
 * origin and virtual size. It hands that viewport to free functions that plan the paint and map
 * points and rectangles between window and image. m_zooming is raised while the virtual size or
 * the scroll position changes, and during that time painting, Update and ScrollWindow do nothing.
 */
#include "view/scrolled_image_window.h"

#include "view/image_paint_pixels.h"
#include "view/zoom_steps.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CScrolledImageWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(CScrolledImageWindow, wxScrolledWindow)
    EVT_SIZE(CScrolledImageWindow::OnSize)
    EVT_ERASE_BACKGROUND(CScrolledImageWindow::OnEraseBackground)
wxEND_EVENT_TABLE()

CScrolledImageWindow::CScrolledImageWindow() = default;

CScrolledImageWindow::CScrolledImageWindow(wxWindow* parent, const wxSize& size, long extra_style)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, size, wxHSCROLL | wxVSCROLL | extra_style, "panel")
{
}

void CScrolledImageWindow::ClampZoomIndex(unsigned& step) const
{
    const int width = m_image.IsOk() ? m_image.GetWidth() : 0;
    const int height = m_image.IsOk() ? m_image.GetHeight() : 0;
    step = ClampZoomStep(step, width, height);
}

void CScrolledImageWindow::SetImage(const wxImage& image)
{
    m_image = image;
    // The step nearest the current scale, clamped for the new image (0 x 0 when the image is not
    // valid), becomes the new scale.
    unsigned step = ___GetNearScaleNum(m_scale);
    ClampZoomIndex(step);
    m_zooming = true;
    m_scale = g_zoom_steps[step];
    const wxSize size = m_image.IsOk() ? m_image.GetSize() : wxSize(0, 0);
    // E.g. a 400 x 300 image at scale 2 gets an 800 x 600 virtual size.
    SetVirtualSize(TruncToInt(size.x * m_scale), TruncToInt(size.y * m_scale));
    m_zooming = false;
    Refresh(false);
}

ImageViewport CScrolledImageWindow::Viewport() const
{
    ImageViewport viewport;
    if (m_image.IsOk())
        viewport.image = m_image.GetSize();
    viewport.scale = m_scale;
    viewport.client = GetClientSize();
    // The virtual position shown at the client's top-left corner.
    viewport.origin = CalcUnscrolledPosition(wxPoint(0, 0));
    viewport.virtual_size = GetVirtualSize();
    return viewport;
}

void CScrolledImageWindow::OnDraw(wxDC& dc)
{
    // Only the bounding box of the update region is repainted.
    PaintImageArea(dc, GetUpdateRegion().GetBox());
}

void CScrolledImageWindow::PaintImageArea(wxDC& dc, const wxRect& damaged_client_box)
{
    if (!m_image.IsOk() || m_zooming)
        return;
    const ImageViewport viewport = Viewport();
    const ImagePaintPlan plan = PlanImagePaint(viewport);
    const wxRect damaged = DamagedVirtualArea(viewport, damaged_client_box);
    if (plan.kind == ImagePaintPlan::Kind::Nothing || damaged.IsEmpty())
        return;
    // When Reserve gives no buffer, nothing is painted.
    uint32_t* pixels = m_screen_pixels.Reserve(damaged.GetSize());
    if (!pixels)
        return;
    const wxColour background = GetBackgroundColour();
    ComposeImagePaint(plan, RGBPixels{m_image.GetData(), m_image.GetWidth(), m_image.GetHeight()}, damaged,
                      PackedPixel(background.Red(), background.Green(), background.Blue()), pixels,
                      m_screen_pixels.Stride());
    m_screen_pixels.DrawOn(dc, damaged);
}

void CScrolledImageWindow::GetVisibleRects(wxRect& imageRect, wxRect& windowRect) const
{
    GetVisibleImageRects(Viewport(), imageRect, windowRect);
}

wxPoint CScrolledImageWindow::WindowToImagePoint(const wxPoint& client) const
{
    return MapWindowToImage(Viewport(), client);
}

wxPoint CScrolledImageWindow::ImageToWindowPoint(const wxPoint& image) const
{
    return MapImageToWindow(Viewport(), wxRealPoint(image.x, image.y));
}

wxPoint CScrolledImageWindow::ImageToWindowRealPoint(const wxRealPoint& image) const
{
    return MapImageToWindow(Viewport(), image);
}

wxRect CScrolledImageWindow::ImageToWindowRect(const wxRect& image) const
{
    return MapImageRectToWindow(Viewport(), image);
}

void CScrolledImageWindow::CenterOn(double x, double y)
{
    const wxPoint origin = CentringOrigin(Viewport(), x, y);
    // Raised so that the Update and ScrollWindow calls made while scrolling are skipped.
    m_zooming = true;
    // The toolkit clamps the top of the range; -1 would mean "leave as it is" to it.
    Scroll(std::max(origin.x, 0), std::max(origin.y, 0));
    m_zooming = false;
}

void CScrolledImageWindow::Update()
{
    if (!m_zooming)
        wxScrolledWindow::Update();
}

void CScrolledImageWindow::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    if (!m_zooming)
        wxScrolledWindow::ScrollWindow(dx, dy, rect);
}

// Handled and left empty so that the toolkit does not erase the window before each paint.
void CScrolledImageWindow::OnEraseBackground(wxEraseEvent&)
{
}

void CScrolledImageWindow::OnSize(wxSizeEvent&)
{
    // The centring depends on the client size: everything moves.
    Refresh(false);
}
