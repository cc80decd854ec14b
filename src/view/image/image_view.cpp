/*
 * Shows an image or video document in a child frame of the main frame, filled by one CImageWindow.
 * OnCreate builds the frame and window, and OnUpdate pushes new pixels into the window and
 * repaints it. OnClose tears down the window and then the frame, clearing the window's pointer
 * back to the view first. Navigator calls reach the window through mp_window and do nothing while
 * it is null, and title updates after document changes share one queued call.
 */
#include "view/image/image_view.h"

#include "document/document_change.h"
#include "document/image_document.h"
#include "document/video_document.h"
#include "view/image/cursor.h"
#include "view/image/image_window.h"
#include "view/image/zoom_steps.h"
#include "view/report/print_out.h"

#include <wx/app.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CImageView, wxView);

void CImageView::OnDraw(wxDC*)
{
}

CImageDocument* CImageView::GetImageDocument() const
{
    return wxDynamicCast(GetDocument(), CImageDocument);
}

bool CImageView::OnCreate(wxDocument* doc, long)
{
    IMainFrameServices* services = GetMainFrameServices();
    if (!services)
        return false;
    // The last argument tells the main frame whether the document is a video document.
    mp_frame = services->CreateChildFrame(doc, this, doc->IsKindOf(wxCLASSINFO(CVideoDocument)));
    mp_window = new CImageWindow(mp_frame, mp_frame->GetClientSize(), this);
    mp_window->SetCursor(g_cursor_cross);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(mp_window, 1, wxEXPAND);
    mp_frame->SetSizer(sizer);
    mp_frame->Show();
    Activate(true);
    return true;
}

void CImageView::OnUpdate(wxView*, wxObject* hint)
{
    const CImageDocument* doc = GetImageDocument();
    if (!doc || !mp_window)
        return;
    // Pixels are copied into the window only when the hint touches the image and the document has
    // one; other changes just repaint.
    const bool new_pixels = ChangeTouches(hint, CDocumentChange::Image) && doc->GetImage();
    if (new_pixels)
        mp_window->SetImage(*doc->GetImage());
    mp_window->SetScrollRate(1, 1);
    mp_window->RepaintAll();
    UpdateTitleSoon();
    // New pixels are shown at once, before whatever comes next keeps the event loop busy.
    if (new_pixels)
        mp_window->Update();
}

bool CImageView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    if (IMainFrameServices* services = GetMainFrameServices())
        services->TakeTimerBack();
    if (mp_window)
    {
        // Cleared before Destroy so that the window no longer reaches this view.
        mp_window->mp_view = nullptr;
        mp_window->Destroy();
        mp_window = nullptr;
    }
    if (mp_frame)
        mp_frame->SetTitle(wxTheApp->GetAppDisplayName());
    SetFrame(nullptr);
    Activate(false);
    if (deleteWindow && mp_frame)
        mp_frame->Destroy();
    mp_frame = nullptr;
    return true;
}

wxPrintout* CImageView::OnCreatePrintout()
{
    return new CPrintOut(GetImageDocument(), "Print");
}

void CImageView::UpdateTitle()
{
    CImageDocument* doc = GetImageDocument();
    if (!doc || !mp_window || !doc->GetImage())
        return;
    const wxString title = wxString::Format("%s (%dx%d) : %d%%", doc->GetDisplayName(), doc->GetImage()->GetWidth(),
                                            doc->GetImage()->GetHeight(), TruncToInt(mp_window->m_scale * 100));
    doc->SetTitle(title);
    if (mp_frame)
        mp_frame->SetTitle(title);
}

void CImageView::UpdateTitleSoon()
{
    // A call already queued reads the document when it runs, so it covers later changes too.
    if (m_title_pending)
        return;
    m_title_pending = true;
    // A view deleted meanwhile takes the queued call with it.
    CallAfter([this] {
        m_title_pending = false;
        UpdateTitle();
    });
}

wxRect2DDouble CImageView::GetVisibleRect() const
{
    const VisibleImageArea area = mp_window ? mp_window->GetVisibleArea() : VisibleImageArea();
    return wxRect2DDouble(area.x, area.y, area.width, area.height);
}

double CImageView::GetZoom() const
{
    return mp_window ? mp_window->m_scale : 1.0;
}

void CImageView::CenterOn(double x, double y)
{
    if (!mp_window)
        return;
    mp_window->CenterOn(x, y);
    mp_window->RepaintAll();
}

void CImageView::SetZoom(unsigned step)
{
    if (mp_window)
        mp_window->ZoomTo(step);
    UpdateTitle();
}

wxWindow* CImageView::GetImageWindow() const
{
    return mp_window;
}

void CImageView::CentreOneToOne(const wxPoint& point)
{
    // The zoom is set first so that CenterOn works at the new scale.
    SetZoom(___GetNearScaleNum(1.0));
    CenterOn(point.x, point.y);
}
