#pragma once

#include "view/main_frame_services.h"

#include <wx/docview.h>

#include <vector>

// A view shaped like the image view without its drawing: a child frame made by the main
// frame, filled by a plain window that wants every key (as the image window does), borrows
// the frame's timer and counts its ticks and the keys that reach it.
class CFramedTestView : public wxView, public IActiveImageView
{
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;

    wxWindow* GetImageWindow() const override { return mp_window; }
    void CentreOneToOne(const wxPoint& point) override { centred.push_back(point); }

    CDocChildFrame* GetChildFrame() const { return mp_frame; }

    int ticks = 0;
    std::vector<int> keys; // the key codes of the key-down events the window received
    bool gives_timer_back = true; // as the image view does when it closes
    std::vector<wxPoint> centred;

private:
    CDocChildFrame* mp_frame = nullptr;
    wxWindow* mp_window = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CFramedTestView);
};
