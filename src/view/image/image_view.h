#pragma once

#include "view/main_frame_services.h"
#include "view/navigator_view.h"

#include <wx/docview.h>

class CImageDocument;
class CImageWindow;

// The view of every image and video document: a tab of the main frame filled by one image
// window. The navigator and the document's best and worst navigation steer it through
// GetVisibleRect, CenterOn, SetZoom and CentreOneToOne; after every paint the image window
// tells the navigator pane that the visible part may have changed.
class CImageView : public wxView, public IActiveImageView, public INavigatorView
{
public:
    // Does nothing: the image window paints itself.
    void OnDraw(wxDC* dc) override;
    // After a change of the document: its new pixels when the change brought some, then a
    // repaint of the whole window, and the title once the event loop runs again.
    void OnUpdate(wxView* sender, wxObject* hint) override;
    // A tab made by the main frame, filled by the image window with the selecting cursor.
    bool OnCreate(wxDocument* doc, long flags) override;
    // Closes the document; when it agrees, gives the timer back to the main frame, destroys
    // the window, and the tab too when deleteWindow is set.
    bool OnClose(bool deleteWindow) override;
    // The document's one-page report, titled "Print", for printing and the print preview.
    wxPrintout* OnCreatePrintout() override;

    // "name (WxH) : zoom%", the document's display name, image size and zoom in per cent,
    // as the document's title and the tab's.
    void UpdateTitle();

    // INavigatorView
    // The visible part in image coordinates, unrounded; the width and height are limited to
    // the image's.
    wxRect2DDouble GetVisibleRect() const override;
    // Scrolls image point (x, y) to the window's centre, as near as the image allows, and
    // repaints the window.
    void CenterOn(double x, double y) override;
    // Zoom step `step` keeping the image point at the window's centre (no minimum size, unlike
    // the wheel); a step past the table only updates the title.
    void SetZoom(unsigned step) override;
    double GetZoom() const override;

    // IActiveImageView
    wxWindow* GetImageWindow() const override;
    void CentreOneToOne(const wxPoint& point) override;

    CImageDocument* GetImageDocument() const;

    // The tab, made by OnCreate; null before.
    CDocChildFrame* mp_frame = nullptr;
    // The image window, made by OnCreate; null before and after OnClose.
    CImageWindow* mp_window = nullptr;

private:
    // A new title paints the tabs at once, and with them everything else waiting to be
    // painted: after each of hundreds of ROIs read from a workspace that would be a repaint
    // of the whole window. Changes made in one go therefore share one title update.
    void UpdateTitleSoon();

    bool m_title_pending = false;

    wxDECLARE_DYNAMIC_CLASS(CImageView);
};
