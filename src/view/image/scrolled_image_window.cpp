/*
 * A scrolled window that paints its image at the current scale by composing only the parts being
 * repainted into a reusable pixel block, then copying them to the screen in one go. OnDraw gathers
 * the repainted parts, and PaintParts plans from the viewport, composes each part, lets a subclass
 * draw over through DrawOverImage, then copies. Every coordinate conversion goes through Viewport,
 * which reads the scale, client size and scroll position afresh. m_zooming is set around
 * virtual-size changes and scrolling, so the paints, updates and window scrolls they set off are
 * skipped.
 */
#include "view/image/scrolled_image_window.h"

#include "view/image/image_paint_pixels.h"
#include "view/image/paint_area.h"
#include "view/image/pixel_canvas.h"
#include "view/image/zoom_steps.h"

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
    // Without an image the step is clamped against a 0x0 size.
    step = ClampZoomStep(step, width, height);
}

void CScrolledImageWindow::SetImage(const wxImage& image)
{
    m_image = image;
    unsigned step = ___GetNearScaleNum(m_scale);
    ClampZoomIndex(step);
    // m_zooming stays set through SetVirtualSize, so paints, updates and scrolls it may start are
    // skipped until the scale and the virtual size agree.
    m_zooming = true;
    m_scale = g_zoom_steps[step];
    const wxSize size = m_image.IsOk() ? m_image.GetSize() : wxSize(0, 0);
    SetVirtualSize(TruncToInt(size.x * m_scale), TruncToInt(size.y * m_scale));
    m_zooming = false;
    // Repaints without erasing; the background is composed into the pixels instead.
    Refresh(false);
}

ImageViewport CScrolledImageWindow::Viewport() const
{
    ImageViewport viewport;
    if (m_image.IsOk())
        viewport.image = m_image.GetSize();
    viewport.scale = m_scale;
    viewport.client = GetClientSize();
    // The client's top-left in virtual coordinates.
    viewport.origin = CalcUnscrolledPosition(wxPoint(0, 0));
    viewport.virtual_size = GetVirtualSize();
    return viewport;
}

void CScrolledImageWindow::OnDraw(wxDC& dc)
{
    // Nothing is painted while m_zooming is set, because the scale and the virtual size may
    // disagree.
    if (m_image.IsOk() && !m_zooming)
        PaintParts(dc, RepaintedParts(dc));
}

// The base class draws nothing over the image.
void CScrolledImageWindow::DrawOverImage(PixelCanvas&)
{
}

std::vector<wxRect> CScrolledImageWindow::RepaintedParts(wxDC& dc) const
{
    const ImageViewport viewport = Viewport();
    // The toolkit's update region is only the box around them on GTK.
    std::vector<wxRect> parts = PaintClipRectangles(dc);
    // Falls back to the update region's box, converted to virtual coordinates by
    // DamagedVirtualArea.
    if (parts.empty())
        parts.push_back(DamagedVirtualArea(viewport, GetUpdateRegion().GetBox()));
    const wxRect client(viewport.origin, viewport.client);
    // Parts outside the client become empty and are dropped, so nothing is composed or copied for
    // them.
    for (wxRect& part : parts)
        part.Intersect(client);
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const wxRect& part) { return part.IsEmpty(); }),
                parts.end());
    return parts;
}

void CScrolledImageWindow::PaintParts(wxDC& dc, const std::vector<wxRect>& parts)
{
    const ImagePaintPlan plan = PlanImagePaint(Viewport());
    wxRect box;
    for (const wxRect& part : parts)
        box.Union(part);
    if (plan.kind == ImagePaintPlan::Kind::Nothing || box.IsEmpty())
        return;
    // The block is sized to the parts' bounding box, not the window: strips at (0,0,100,1) and
    // (0,50,100,1) reserve 100x51.
    uint32_t* pixels = m_screen_pixels.Reserve(box.GetSize());
    if (!pixels)
        return;
    const ImagePaintComposer composer = ComposerFor(plan, box);
    const int stride = m_screen_pixels.Stride();
    for (const wxRect& part : parts)
        composer.Compose(part, pixels + size_t(part.y - box.y) * stride + (part.x - box.x), stride);
    PixelCanvas canvas(pixels, stride, box);
    // Pixels between the parts are not composed, but DrawOn copies only the parts themselves.
    DrawOverImage(canvas);
    m_screen_pixels.DrawOn(dc, box.GetPosition(), parts);
}

ImagePaintComposer CScrolledImageWindow::ComposerFor(const ImagePaintPlan& plan, const wxRect& box) const
{
    const wxColour background = GetBackgroundColour();
    // The background colour fills whatever the plan leaves outside the image.
    return ImagePaintComposer(plan, RGBPixels{m_image.GetData(), m_image.GetWidth(), m_image.GetHeight()}, box,
                              PackedPixel(background.Red(), background.Green(), background.Blue()));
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
    // Keeps the window scroll and the update that Scroll sets off from running while the position
    // changes.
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

// Left empty because every paint composes its own background, so erasing first would only be drawn
// over.
void CScrolledImageWindow::OnEraseBackground(wxEraseEvent&)
{
}

void CScrolledImageWindow::OnSize(wxSizeEvent&)
{
    // The centring depends on the client size: everything moves.
    Refresh(false);
}
