/*
 * Creates a main-frame tab for each document through the main frame services, telling them whether
 * it is a video document. On close it deactivates the view and destroys that frame when the window
 * is to be deleted.
 */
#include "app/blank_view.h"

#include "document/video_document.h"
#include "view/main_frame_services.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBlankView, wxView);

bool CBlankView::OnCreate(wxDocument* doc, long)
{
    IMainFrameServices* services = GetMainFrameServices();
    // Without the services no frame can be made, so view creation fails.
    if (!services)
        return false;
    CDocChildFrame* frame = services->CreateChildFrame(doc, this, dynamic_cast<CVideoDocument*>(doc) != nullptr);
    frame->SetTitle(doc->GetUserReadableName());
    frame->Show();
    Activate(true);
    return true;
}

bool CBlankView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    Activate(false);
    if (deleteWindow && GetFrame())
    {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}
