/*
 * Shows the active document's ROI image, framed, in a stretching area above a line of edge
 * information, with the ROI position as the pane's caption. Create loads the panel from the
 * resource and builds its sizer. UpdateContent clears the cached picture and asks for a repaint,
 * and each paint clears the pane and draws the picture through that cache into the image area.
 */
#include "view/roi_panel.h"

#include "document/image_document.h"
#include "view/framed_picture.h"
#include "view/pane_caption.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

wxIMPLEMENT_CLASS(CROIPanel, CPanel);

wxBEGIN_EVENT_TABLE(CROIPanel, CPanel)
    EVT_SIZE(CROIPanel::OnSizeLayOut)
    EVT_PAINT(CROIPanel::OnPaint)
wxEND_EVENT_TABLE()

CROIPanel* CROIPanel::Create(wxWindow* parent)
{
    auto* panel = new CROIPanel;
    // The paint handler covers the whole pane; the toolkit's double buffering keeps it calm.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxXmlResource::Get()->LoadPanel(panel, parent, "DLG_DIALOG_ROI_PANEL");
    panel->mp_edge_text = XRCCTRL(*panel, "IDC_STATIC_EDGE_ACCURACY", wxStaticText);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The spacer takes all the spare height, and its rectangle is the image area.
    panel->mp_image_area = sizer->AddStretchSpacer(1);
    sizer->Add(panel->mp_edge_text, 0, wxEXPAND | wxALL, 4);
    panel->SetSizer(sizer);
    sizer->SetSizeHints(panel);
    return panel;
}

wxRect CROIPanel::GetImageArea() const
{
    wxRect area = mp_image_area->GetRect();
    // The spacer is added without wxEXPAND, so its own width is not the pane's.
    area.width = GetClientSize().x;
    return area;
}

void CROIPanel::UpdateContent(const CImageDocument* doc)
{
    // Without a document the text and caption keep their last values; the image area is
    // emptied by the next paint.
    if (!doc)
    {
        Refresh();
        return;
    }
    m_cash_ROI_image.Clear();
    Refresh();
    mp_edge_text->SetLabelText(doc->GetEdgeInfoText());
    SetPaneCaption(*this, doc->GetROIPositionText());
}

void CROIPanel::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DoDraw(dc);
}

void CROIPanel::DoDraw(wxDC& dc)
{
    const CImageDocument* doc = GetActiveDocument();
    if (doc && doc->GetROIImage().IsOk())
        m_drawn_rect = DrawFramedPicture(dc, doc->GetROIImage(), GetImageArea(), m_cash_ROI_image);
    else
        m_drawn_rect = wxRect();
}
