#pragma once

#include "view/navigator_view.h"
#include "view/panel.h"
#include "view/panes/scaled_image_cache.h"

#include <wx/geometry.h>

class wxScrollEvent;
class wxSizerItem;
class wxSlider;
class wxUpdateUIEvent;

// The "Navigator" pane: a thumbnail of the active image with a red frame around the part the
// image window shows, a zoom slider over the zoom steps and the zoom in its caption. Dragging
// on the thumbnail centres the window on the point under the pointer; a click on the pane
// while it shows no thumbnail opens files. There is one navigator.
class CNavigatorDlg : public CPanel, public INavigatorPane
{
public:
    // The navigator made from its resource panel and laid out, as the main frame docks it;
    // there must be none yet.
    static CNavigatorDlg* Create(wxWindow* parent);
    ~CNavigatorDlg() override;

    void UpdateContent(const CImageDocument* doc) override;
    // Redraws the frame when the visible part moved.
    void UpdateViewRect() override;

    void DrawThumbnail(wxDC& dc);

    // The thumbnail as last drawn, without the frame; invalid when none is shown.
    const wxImage& GetThumbnail() const { return m_cash_thumbnail.GetScaled(); }
    // Where the thumbnail was last drawn; empty when none is shown.
    const wxRect& GetThumbnailRect() const { return m_thumb_rect; }

    // The one navigator; null while there is none.
    static CNavigatorDlg* ms_panel;

private:
    CNavigatorDlg() = default;
    void Init();

    wxRect GetThumbnailArea() const;
    bool HasThumbnail() const;
    void DrawViewFrame(wxDC& dc, const INavigatorView& view, const wxSize& image);
    void EndDrag();
    static INavigatorView* GetNavigatorView();

    void OnPaint(wxPaintEvent& event);
    void OnUpdateZoomSlider(wxUpdateUIEvent& event);
    void OnButtonDown(wxMouseEvent& event);
    void OnButtonUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnZoomScroll(wxScrollEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxRect2DDouble m_view_rect; // the visible part that the frame shows, image pixels
    bool m_dragging = false;
    bool m_pressed_on_empty = false; // a button went down while no thumbnail was shown
    wxSizerItem* mp_thumb_area = nullptr;
    wxSlider* mp_zoom_slider = nullptr;
    // Kept while the image stays the same: a new ROI or undo position changes no pixel.
    CScaledImageCache m_cash_thumbnail;
    wxRect m_thumb_rect;

    wxDECLARE_CLASS(CNavigatorDlg);
    wxDECLARE_EVENT_TABLE();
};
