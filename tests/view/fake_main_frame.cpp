/*
 * Builds a shown frame, records each menu command's id and source, and installs itself as the
 * services. The destructor first clears the services, then tears the frame down and pumps events
 * so the deferred Destroy finishes.
 */
#include "fake_main_frame.h"

#include "support/gui/gui_events.h"

FakeMainFrame::FakeMainFrame()
    : mp_frame(new wxFrame(nullptr, wxID_ANY, "main frame", wxPoint(20, 20), wxSize(700, 600)))
{
    m_mgr.SetManagedWindow(mp_frame);
    mp_frame->Bind(wxEVT_MENU,
                   [this](wxCommandEvent& event) { commands.push_back({event.GetId(), event.GetEventObject()}); });
    mp_frame->Show();
    SetMainFrameServices(this);
}

FakeMainFrame::~FakeMainFrame()
{
    SetMainFrameServices(nullptr);
    m_mgr.UnInit();
    mp_frame->Destroy();
    testsupport::PumpEvents();
}

void FakeMainFrame::Dock(wxWindow* window, const wxString& name, const wxSize& size)
{
    // Setting MinSize equal to BestSize fixes the pane's size; Update lays it out.
    m_mgr.AddPane(window, wxAuiPaneInfo().Name(name).Caption(name).Left().BestSize(size).MinSize(size));
    m_mgr.Update();
    testsupport::PumpEvents();
}
