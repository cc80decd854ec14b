#include "view/panel.h"

#include "document/image_document.h"
#include "view/main_frame_services.h"

#include <wx/settings.h>

std::vector<CPanel*> g_refresh_list;

wxIMPLEMENT_ABSTRACT_CLASS(CPanel, wxPanel);

wxBEGIN_EVENT_TABLE(CPanel, wxPanel)
    EVT_IDLE(CPanel::OnIdle)
wxEND_EVENT_TABLE()

const CImageDocument* CPanel::GetActiveDocument()
{
    const IMainFrameServices* services = GetMainFrameServices();
    return services ? services->GetActiveImageDocument() : nullptr;
}

wxView* CPanel::GetActiveView()
{
    const IMainFrameServices* services = GetMainFrameServices();
    return services ? services->GetActiveImageView() : nullptr;
}

void CPanel::UseDialogBackground()
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

void CPanel::OnSizeLayOut(wxSizeEvent& /*event*/)
{
    // A pane whose dock has no room for it is never given a place by the toolkit, which may
    // then hand it a stale size of 1 pixel. Laid out that narrow, a group box would be thinner
    // than its own border (GTK warns); the controls keep their layout until there is room.
    const int kNarrowestGroupBox = 2; // its border, 1 pixel on either side
    if (GetClientSize().x < kNarrowestGroupBox)
        return;
    Layout();
    Refresh();
}

void CPanel::NoteShown(const CImageDocument& doc)
{
    m_detector.NoteShown(TakePanelSnapshot(doc));
}

void CPanel::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    const CImageDocument* doc = GetActiveDocument();
    PanelSnapshot now;
    if (doc)
        now = TakePanelSnapshot(*doc);
    switch (m_detector.Check(doc ? &now : nullptr))
    {
    case PanelRefresh::Document:
        UpdateContent(doc);
        break;
    case PanelRefresh::NoDocument:
        UpdateContent(nullptr);
        break;
    case PanelRefresh::None:
        break;
    }
}

void RedrawPlots()
{
    for (CPanel* panel : g_refresh_list)
        panel->RedrawContent();
}
