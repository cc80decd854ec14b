#pragma once

#include <wx/docview.h>

// Stands in for the image view until that exists: gives each document a tab of the main
// frame, titled with the document's name, and shows nothing in it.
class CBlankView : public wxView
{
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CBlankView);
};
