/*
 * Creates the view's child frame through the main frame's services, titles it with the document's
 * name and fills it with a plain window that wants every key, counts selection-timer ticks and
 * records key codes; closing hands the timer back when asked to, drops the window and destroys the
 * frame.
 */
#include "framed_test_view.h"

#include "document/video_document.h"
#include "resources/command_ids.h"

#include <wx/timer.h>
#include <wx/window.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFramedTestView, wxView);

bool CFramedTestView::OnCreate(wxDocument* doc, long)
{
    mp_frame = GetMainFrameServices()->CreateChildFrame(doc, this, dynamic_cast<CVideoDocument*>(doc) != nullptr);
    mp_frame->SetTitle(doc->GetUserReadableName());
    mp_window = new wxWindow(mp_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    mp_window->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ++ticks; }, ID_SELECTION_TIMER);
    mp_window->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        keys.push_back(event.GetKeyCode());
        event.Skip();
    });
    mp_frame->Show();
    Activate(true);
    return true;
}

bool CFramedTestView::OnClose(bool deleteWindow)
{
    // If the base close refuses, nothing is released and the view stays open.
    if (!wxView::OnClose(deleteWindow))
        return false;
    if (IMainFrameServices* services = GetMainFrameServices(); services && gives_timer_back)
        services->TakeTimerBack();
    mp_window = nullptr;
    Activate(false);
    if (deleteWindow && GetFrame())
    {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}
