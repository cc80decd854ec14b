#pragma once

#include "view/panel.h"
#include "view/panes/scaled_image_cache.h"

class wxSizerItem;
class wxStaticText;

// The "ROI" pane: the current ROI's sub-image fitted into the pane and framed, the edge's
// quality line under it and the ROI's position as the pane's caption. Without an image
// document it is as it was built: no picture, the resource's text and the caption "ROI".
class CROIPanel : public CPanel
{
public:
    // The pane made from its resource panel, laid out with the image area above the text.
    static CROIPanel* Create(wxWindow* parent);

    void UpdateContent(const CImageDocument* doc) override;
    // Draws the image area: the ROI image of the active document fitted and framed.
    void DoDraw(wxDC& dc);

    // Where the sub-image was last drawn; empty when none is shown.
    const wxRect& GetDrawnRect() const { return m_drawn_rect; }
    // Where the image area lies in the pane.
    wxRect GetImageArea() const;

private:
    CROIPanel() = default;
    void OnPaint(wxPaintEvent& event);

    wxSizerItem* mp_image_area = nullptr;
    wxStaticText* mp_edge_text = nullptr;
    wxString m_empty_text; // the edge text as the pane is built, shown while no document is
    // Dropped at every content update: another ROI is another sub-image.
    CScaledImageCache m_cash_ROI_image;
    wxRect m_drawn_rect;

    wxDECLARE_CLASS(CROIPanel);
    wxDECLARE_EVENT_TABLE();
};
