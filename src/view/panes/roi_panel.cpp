/*
 * Builds the ROI pane from its resource panel and draws the active document's ROI sub-image into
 * the stretching area above the edge text. A content update drops the scaled copy, asks for a
 * repaint, and resets the edge text and caption from the document. Painting then rescales through
 * the cache and records where the picture landed.
 */
#include "view/panes/roi_panel.h"

#include "document/image_document.h"
#include "view/panes/framed_picture.h"
#include "view/panes/pane_caption.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

wxIMPLEMENT_CLASS(CROIPanel, CPanel);

namespace
{

const char kEmptyCaption[] = "ROI"; // the caption the pane is docked with

} // namespace

wxBEGIN_EVENT_TABLE(CROIPanel, CPanel)
    EVT_SIZE(CROIPanel::OnSizeLayOut)
    EVT_PAINT(CROIPanel::OnPaint)
wxEND_EVENT_TABLE()

CROIPanel* CROIPanel::Create(wxWindow* parent)
{
    // The background style is set before the panel's window is created from the resource.
    auto* panel = new CROIPanel;
    // The paint handler covers the whole pane; the toolkit's double buffering keeps it calm.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxXmlResource::Get()->LoadPanel(panel, parent, "DLG_DIALOG_ROI_PANEL");
    panel->mp_edge_text = XRCCTRL(*panel, "IDC_STATIC_EDGE_ACCURACY", wxStaticText);
    // The resource's own label is kept so that it can be restored whenever no document is active.
    panel->m_empty_text = panel->mp_edge_text->GetLabel();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The stretch spacer takes all height left over by the text, and its rectangle marks the image
    // area.
    panel->mp_image_area = sizer->AddStretchSpacer(1);
    sizer->Add(panel->mp_edge_text, 0, wxEXPAND | wxALL, 4);
    panel->SetSizer(sizer);
    // The pane's minimum size is taken from what the sizer needs.
    sizer->SetSizeHints(panel);
    return panel;
}

wxRect CROIPanel::GetImageArea() const
{
    wxRect area = mp_image_area->GetRect();
    // The spacer is added without wxEXPAND, so its own width does not span the pane; the full
    // client width is used instead.
    area.width = GetClientSize().x;
    return area;
}

void CROIPanel::UpdateContent(const CImageDocument* doc)
{
    // Refresh only queues a paint, and the emptied cache makes that paint rescale the new
    // sub-image.
    m_cash_ROI_image.Clear();
    Refresh();
    // The texts of a document that has closed would stay until the next one.
    mp_edge_text->SetLabelText(doc ? doc->GetEdgeInfoText() : m_empty_text);
    // SetPaneCaption does nothing when the caption is unchanged, so repeated updates of one ROI
    // cost no repaint.
    SetPaneCaption(*this, doc ? doc->GetROIPositionText() : wxString(kEmptyCaption));
}

void CROIPanel::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    // With the paint background style nothing is erased beforehand, so clearing here paints the
    // whole pane, text area included.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DoDraw(dc);
}

void CROIPanel::DoDraw(wxDC& dc)
{
    const CImageDocument* doc = GetActiveDocument();
    // A document without a valid ROI image leaves m_drawn_rect empty, the same as having no
    // document.
    if (doc && doc->GetROIImage().IsOk())
        m_drawn_rect = DrawFramedPicture(dc, doc->GetROIImage(), GetImageArea(), m_cash_ROI_image);
    else
        m_drawn_rect = wxRect();
}
