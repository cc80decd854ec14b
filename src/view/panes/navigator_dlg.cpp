/*
 * Builds the Navigator pane: a thumbnail of the active image with a red frame marking the part
 * that the image window shows, and a zoom slider below it. Pressing and dragging on the thumbnail
 * centres the view on the point under the pointer. A click on the empty pane queues an Open
 * command to the main frame. The pane reaches the view through the active wxView's INavigatorView
 * interface. A single pane is expected, held in ms_panel.
 */
#include "view/panes/navigator_dlg.h"

#include "document/image_document.h"
#include "view/image/cursor.h"
#include "view/image/zoom_steps.h"
#include "view/main_frame_services.h"
#include "view/panes/framed_picture.h"
#include "view/panes/navigator_geometry.h"
#include "view/panes/pane_caption.h"

#include <wx/dcclient.h>
#include <wx/docview.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/xrc/xmlres.h>

CNavigatorDlg* CNavigatorDlg::ms_panel = nullptr;

wxIMPLEMENT_CLASS(CNavigatorDlg, CPanel);

wxBEGIN_EVENT_TABLE(CNavigatorDlg, CPanel)
    EVT_SIZE(CNavigatorDlg::OnSizeLayOut)
    EVT_PAINT(CNavigatorDlg::OnPaint)
    EVT_UPDATE_UI(XRCID("IDC_SLIDER_ZOOM"), CNavigatorDlg::OnUpdateZoomSlider)
    EVT_LEFT_DOWN(CNavigatorDlg::OnButtonDown)
    EVT_RIGHT_DOWN(CNavigatorDlg::OnButtonDown)
    EVT_LEFT_UP(CNavigatorDlg::OnButtonUp)
    EVT_RIGHT_UP(CNavigatorDlg::OnButtonUp)
    EVT_MOTION(CNavigatorDlg::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(CNavigatorDlg::OnCaptureLost)
    EVT_COMMAND_SCROLL(XRCID("IDC_SLIDER_ZOOM"), CNavigatorDlg::OnZoomScroll)
    EVT_IDLE(CNavigatorDlg::OnIdle)
wxEND_EVENT_TABLE()

CNavigatorDlg* CNavigatorDlg::Create(wxWindow* parent)
{
    // The destructor clears ms_panel only if it still points to that pane.
    wxASSERT(ms_panel == nullptr);
    auto* panel = new CNavigatorDlg;
    // The paint handler covers the whole pane; the toolkit's double buffering keeps it calm.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxXmlResource::Get()->LoadPanel(panel, parent, "DLG_DIALOG_NAVIGATOR_PANEL");
    ms_panel = panel;
    panel->Init();
    return panel;
}

CNavigatorDlg::~CNavigatorDlg()
{
    if (ms_panel == this)
        ms_panel = nullptr;
}

void CNavigatorDlg::Init()
{
    mp_zoom_slider = XRCCTRL(*this, "IDC_SLIDER_ZOOM", wxSlider);
    // There is one slider position per zoom step, so a position is a step index that goes straight
    // to SetZoom.
    mp_zoom_slider->SetRange(0, kZoomStepCount - 1);
    mp_zoom_slider->SetCursor(*wxSTANDARD_CURSOR);
    SetCursor(g_cursor_hand);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The stretch spacer takes all the height that the zoom box leaves; its rectangle gives the
    // thumbnail area's top and height.
    mp_thumb_area = sizer->AddStretchSpacer(1);
    auto* zoom = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString());
    zoom->Add(mp_zoom_slider, 1, wxEXPAND);
    sizer->Add(zoom, 0, wxEXPAND);
    SetSizer(sizer);
    sizer->Fit(this);
}

// Null when no view is active, or when the active view is not an INavigatorView.
INavigatorView* CNavigatorDlg::GetNavigatorView()
{
    return dynamic_cast<INavigatorView*>(GetActiveView());
}

wxRect CNavigatorDlg::GetThumbnailArea() const
{
    wxRect area = mp_thumb_area->GetRect();
    area.width = GetClientSize().x;
    return area;
}

// A drag needs both a drawn rectangle and a scaled copy in the cache. Either one is cleared when
// the image changes; the rectangle is also cleared when the area is too small.
bool CNavigatorDlg::HasThumbnail() const
{
    return !m_thumb_rect.IsEmpty() && m_cash_thumbnail.GetScaled().IsOk();
}

void CNavigatorDlg::UpdateContent(const CImageDocument* doc)
{
    // Any drag ends, because the thumbnail it was on may be gone.
    EndDrag();
    // Another document or video frame brings other pixels; anything else keeps the thumbnail.
    if (!doc || !doc->GetImage() || !m_cash_thumbnail.IsOf(*doc->GetImage()))
    {
        m_cash_thumbnail.Clear();
        m_thumb_rect = wxRect();
    }
    Refresh();
}

// Called after the image window paints. Only a moved visible rectangle repaints anything, and then
// only the thumbnail area, without erasing.
void CNavigatorDlg::UpdateViewRect()
{
    const INavigatorView* view = GetNavigatorView();
    if (view && view->GetVisibleRect() != m_view_rect)
        RefreshRect(GetThumbnailArea(), false);
}

void CNavigatorDlg::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DrawThumbnail(dc);
}

void CNavigatorDlg::DrawThumbnail(wxDC& dc)
{
    const CImageDocument* doc = GetActiveDocument();
    // An empty rectangle stops drags from starting and lets a click open files.
    if (!doc || !doc->GetImage() || !doc->GetImage()->IsOk())
    {
        m_thumb_rect = wxRect();
        return;
    }
    const wxImage& image = *doc->GetImage();
    // The rectangle is kept so that pointer positions can be mapped back to image points.
    m_thumb_rect = DrawFramedPicture(dc, image, GetThumbnailArea(), m_cash_thumbnail);
    const INavigatorView* view = GetNavigatorView();
    if (view && !m_thumb_rect.IsEmpty())
        DrawViewFrame(dc, *view, image.GetSize());
}

void CNavigatorDlg::DrawViewFrame(wxDC& dc, const INavigatorView& view, const wxSize& image)
{
    // Stored so that UpdateViewRect can tell whether the view has moved since this paint.
    m_view_rect = view.GetVisibleRect();
    wxRect outer = ViewFrameOnThumbnail(m_view_rect, image, m_thumb_rect.GetSize());
    outer.Offset(m_thumb_rect.GetPosition());
    // The frame stays on the thumbnail even where the window shows more than the image.
    wxDCClipper clip(dc, m_thumb_rect);
    wxDCPenChanger pen(dc, *wxRED_PEN);
    wxDCBrushChanger brush(dc, *wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(outer);
    // A second rectangle one pixel inside makes the frame two pixels thick. At 2 pixels or less,
    // deflating would leave nothing.
    if (outer.width > 2 && outer.height > 2)
        dc.DrawRectangle(outer.Deflate(1));
}

// A press with no thumbnail only marks a possible click on the empty pane. Otherwise the pointer
// is captured so the drag continues outside the pane, and the press itself centres the view.
void CNavigatorDlg::OnButtonDown(wxMouseEvent& event)
{
    if (!HasThumbnail())
    {
        m_pressed_on_empty = true;
        return;
    }
    if (!HasCapture())
        CaptureMouse();
    m_dragging = true;
    SetCursor(g_cursor_hand_active);
    OnMotion(event);
}

void CNavigatorDlg::OnMotion(wxMouseEvent& event)
{
    if (!m_dragging)
        return;
    INavigatorView* view = GetNavigatorView();
    const CImageDocument* doc = GetActiveDocument();
    if (!view || !doc || !doc->GetImage())
        return;
    // The thumbnail can vanish during a drag, for example after a resize too small for it, so the
    // drag stops.
    if (!HasThumbnail())
    {
        EndDrag();
        return;
    }
    // ThumbnailToImage maps the pointer from the thumbnail rectangle into image pixels, and the
    // view centres on that point.
    const wxRealPoint point = ThumbnailToImage(event.GetPosition(), m_thumb_rect, doc->GetImage()->GetSize());
    view->CenterOn(point.x, point.y);
}

void CNavigatorDlg::OnButtonUp(wxMouseEvent& event)
{
    // Only a click that began and ended here opens files: a release left over from a
    // double click in a dialog that just closed over the pane must not.
    const bool click_on_empty =
        m_pressed_on_empty && !HasThumbnail() && GetClientRect().Contains(event.GetPosition());
    m_pressed_on_empty = false;
    EndDrag();
    if (click_on_empty)
    {
        if (IMainFrameServices* services = GetMainFrameServices())
        {
            // Queued rather than handled now, so the open dialog runs after this handler returns;
            // the queue takes ownership of the heap event.
            auto* open = new wxCommandEvent(wxEVT_MENU, wxID_OPEN);
            open->SetEventObject(this);
            wxQueueEvent(&services->GetFrameWindow(), open);
        }
    }
}

void CNavigatorDlg::EndDrag()
{
    if (HasCapture())
        ReleaseMouse();
    m_dragging = false;
    SetCursor(g_cursor_hand);
}

// The toolkit has already taken the capture away, so nothing is released here.
void CNavigatorDlg::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    m_dragging = false;
    SetCursor(g_cursor_hand);
}

void CNavigatorDlg::OnZoomScroll(wxScrollEvent& event)
{
    if (INavigatorView* view = GetNavigatorView())
        view->SetZoom(event.GetPosition());
}

void CNavigatorDlg::OnUpdateZoomSlider(wxUpdateUIEvent& event)
{
    event.Enable(GetActiveDocument() != nullptr);
    if (const INavigatorView* view = GetNavigatorView())
    {
        // ___GetNearScaleNum turns the view's zoom factor into a step. The slider is set only when
        // it differs, so that it follows zooms made by other means.
        const int step = ___GetNearScaleNum(view->GetZoom());
        if (mp_zoom_slider->GetValue() != step)
            mp_zoom_slider->SetValue(step);
    }
}

void CNavigatorDlg::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // The caption follows the zoom on every idle turn; SetPaneCaption lays the frame out again
    // only when the text changed.
    if (const INavigatorView* view = GetNavigatorView())
        SetPaneCaption(*this, NavigatorCaption(view->GetZoom()));
}
