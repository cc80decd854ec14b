#include "view/scrolled_image_window.h"

#include "view/stretch_copy.h"
#include "view/zoom_steps.h"

#include <wx/dcmemory.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CScrolledImageWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(CScrolledImageWindow, wxScrolledWindow)
    EVT_SIZE(CScrolledImageWindow::OnSize)
    EVT_ERASE_BACKGROUND(CScrolledImageWindow::OnEraseBackground)
wxEND_EVENT_TABLE()

CScrolledImageWindow::CScrolledImageWindow() = default;

CScrolledImageWindow::CScrolledImageWindow(wxWindow* parent, const wxSize& size)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, size, wxHSCROLL | wxVSCROLL, "panel")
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
    // Even the same image object may hold new pixels (the next video frame).
    m_screen_image = wxBitmap();
    unsigned step = ___GetNearScaleNum(m_scale);
    ClampZoomIndex(step);
    m_zooming = true;
    m_scale = g_zoom_steps[step];
    const wxSize size = m_image.IsOk() ? m_image.GetSize() : wxSize(0, 0);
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
    viewport.origin = CalcUnscrolledPosition(wxPoint(0, 0));
    viewport.virtual_size = GetVirtualSize();
    return viewport;
}

void CScrolledImageWindow::OnDraw(wxDC& dc)
{
    if (!m_image.IsOk() || m_zooming)
        return;
    const ImageViewport viewport = Viewport();
    const ImagePaintPlan plan = PlanImagePaint(viewport);
    const wxRect damaged = DamagedVirtualArea(viewport, GetUpdateRegion().GetBox());
    if (plan.kind == ImagePaintPlan::Kind::Nothing || damaged.IsEmpty())
        return;
    if (!m_screen_image.IsOk())
        m_screen_image = wxBitmap(m_image);
    wxMemoryDC buffer(PaintBuffer(damaged.GetSize()));
    buffer.SetDeviceOrigin(-damaged.x, -damaged.y);
    PaintImage(buffer, plan);
    buffer.SetUserScale(1, 1);
    dc.Blit(damaged.x, damaged.y, damaged.width, damaged.height, &buffer, damaged.x, damaged.y);
}

wxBitmap& CScrolledImageWindow::PaintBuffer(const wxSize& size)
{
    // Kept between paints and only ever grown: a paint never waits for a new allocation.
    const wxSize held = m_paint_buffer.IsOk() ? m_paint_buffer.GetSize() : wxSize(0, 0);
    if (held.x < size.x || held.y < size.y)
        m_paint_buffer = wxBitmap(std::max(size.x, held.x), std::max(size.y, held.y), 24);
    return m_paint_buffer;
}

void CScrolledImageWindow::PaintImage(wxDC& dc, const ImagePaintPlan& plan)
{
    wxMemoryDC image_dc;
    image_dc.SelectObjectAsSource(m_screen_image);
    switch (plan.kind)
    {
    case ImagePaintPlan::Kind::ScaledImage:
        dc.SetUserScale(plan.user_scale, plan.user_scale);
        dc.Blit(plan.target.x, plan.target.y, plan.target.width, plan.target.height, &image_dc, plan.source.x,
                plan.source.y);
        break;
    case ImagePaintPlan::Kind::StretchedPart:
        dc.SetUserScale(1, 1);
        StretchCopy(dc, image_dc, plan.target, plan.source, false);
        break;
    case ImagePaintPlan::Kind::CentredImage:
    {
        StretchCopy(dc, image_dc, plan.target, plan.source, false);
        // Filled without an outline: a pen's corners would be smoothed into the neighbours.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        for (const wxRect& part : plan.background)
            dc.DrawRectangle(part);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(plan.frame);
        break;
    }
    case ImagePaintPlan::Kind::Nothing:
        break;
    }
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

void CScrolledImageWindow::OnEraseBackground(wxEraseEvent&)
{
}

void CScrolledImageWindow::OnSize(wxSizeEvent&)
{
    // The centring depends on the client size: everything moves.
    Refresh(false);
}
