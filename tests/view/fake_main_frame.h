#pragma once

#include "view/main_frame_services.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include <vector>

// A shown top-level frame with a pane manager, installed as the main frame's services for its
// life; the test says which image document and view are active. Menu commands that reach the
// frame are written down.
class FakeMainFrame : public IMainFrameServices
{
public:
    struct Command
    {
        int id;
        wxObject* object;
    };

    FakeMainFrame();
    ~FakeMainFrame() override;

    // Docks window as a left side pane of that name and caption and lays the frame out.
    void Dock(wxWindow* window, const wxString& name, const wxSize& size);

    wxWindow& GetFrameWindow() override { return *mp_frame; }
    wxAuiManager& GetPaneManager() override { return m_mgr; }
    CDocChildFrame* CreateChildFrame(wxDocument*, wxView*, bool) override { return nullptr; }
    void ShowPixelColor(const wxColour&) override {}
    void SetStatusField(int, const wxString&) override {}
    void TakeTimerBack() override {}
    const CImageDocument* GetActiveImageDocument() const override { return active_doc; }
    wxView* GetActiveImageView() const override { return active_view; }

    wxFrame* mp_frame;
    wxAuiManager m_mgr;
    const CImageDocument* active_doc = nullptr;
    wxView* active_view = nullptr;
    std::vector<Command> commands;
};
