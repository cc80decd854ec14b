/*
 * Builds the EXIF pane as one static text that fills it with a 4-pixel border. The text is set to
 * the active document's camera data, or cleared when no document is active.
 */
#include "view/panes/exif_panel.h"

#include "document/image_document.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CExifPanel* CExifPanel::Create(wxWindow* parent)
{
    auto* panel = new CExifPanel;
    // The window is created after the private constructor has made the object, as wxWidgets'
    // two-step creation allows.
    panel->wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    panel->UseDialogBackground();
    panel->mp_text = new wxStaticText(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(panel->mp_text, 1, wxEXPAND | wxALL, 4);
    panel->SetSizer(sizer);
    sizer->Fit(panel);
    panel->mp_text->Show();
    return panel;
}

void CExifPanel::UpdateContent(const CImageDocument* doc)
{
    // The camera's own strings are shown as they are: an ampersand is no mnemonic here.
    mp_text->SetLabelText(doc ? doc->GetExifText() : wxString());
}
