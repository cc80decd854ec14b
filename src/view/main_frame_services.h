#pragma once

#include <wx/defs.h> // before the AUI headers, which test its settings
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

class CImageDocument;
class wxAuiManager;
class wxColour;

// The frame of every document view: a tab of the main frame's client area, with a close box.
class CDocChildFrame : public wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>
{
public:
    // Made here rather than by the base's constructor, so that what the toolkit calls while
    // making it already reaches this class.
    CDocChildFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    {
        Create(doc, view, parent, id, title, pos, size, style, name);
    }

#ifdef __WXGTK__
    // The tab is a panel of the notebook, not a window of its own: the toolkit's handling of a
    // top-level window would take its panel for a GTK window, which GTK reports on stderr.
    void GTKHandleRealized() override { wxNonOwnedWindow::GTKHandleRealized(); }
#endif
};

// What the main frame asks of the view in its active child. The image view implements it;
// a view that does not is no image view to the frame (no title, no timer, no centring).
class IActiveImageView
{
public:
    virtual ~IActiveImageView() = default;

    // The window that borrows the frame's timer while the view is active; null once the
    // view has closed.
    virtual wxWindow* GetImageWindow() const = 0;
    // Zooms to the step nearest to 1:1, centres the image window on point (image pixels) and
    // refreshes it. The documents ask for this through their host (CentreActiveView).
    virtual void CentreOneToOne(const wxPoint& point) = 0;
};

// The main frame as the image windows, side panels and plots see it: they live below the
// application and cannot include the frame. The frame installs itself when it is built and
// removes itself when it closes; tests install their own. Everything runs on the GUI thread.
//
// "Active" means what the menu commands mean by it: the active child is the frame's active
// tab; the active image document is its document when that is a CImageDocument (video
// documents included); the active image view is its view when that implements
// IActiveImageView. Side panels follow the active image document, never the view they last
// showed.
//
// The timer: the frame owns one 300 ms timer with the id ID_SELECTION_TIMER
// (resources/command_ids.h) that runs for the frame's whole life. On idle the frame lends it
// to the image window of the active image view, which then receives its timer events (bind
// them by that id); the frame drops ticks while it owns the timer itself. A window that
// loses its view or document gives it back with TakeTimerBack; the frame also takes it back
// when the borrowing window is destroyed, and when it closes.
class IMainFrameServices
{
public:
    virtual ~IMainFrameServices() = default;

    // The frame as a window: the parent of message boxes, dialogs and popup menus, and the
    // handler that a popup menu's commands go to (GetFrameWindow().GetEventHandler()).
    virtual wxWindow& GetFrameWindow() = 0;
    // The pane manager, which finds a pane by its name: "Navigator", "ROI", "Measurements",
    // "EXIFPanel", "PlotPanelMTF", "PlotPanelESF", "PlotPanelMTFByDist", "TablePanel".
    virtual wxAuiManager& GetPaneManager() = 0;

    // A new child frame for a view of doc, titled "Loading image..." and shown with the video
    // or the still-image icon on its tab. The view owns it; the view's window fills it.
    virtual CDocChildFrame* CreateChildFrame(wxDocument* doc, wxView* view, bool video) = 0;

    // The colour of the pixel under the pointer, as text (field 3, linearised with the gamma
    // setting) and as a swatch (field 4).
    virtual void ShowPixelColor(const wxColour& colour) = 0;
    // Sets status field 1 (pointer position) or 2 (size of the selection being dragged);
    // the frame keeps the other fields.
    virtual void SetStatusField(int field, const wxString& text) = 0;

    // Gives the timer back to the frame (see above).
    virtual void TakeTimerBack() = 0;

    // Null when there is none (see above).
    virtual const CImageDocument* GetActiveImageDocument() const = 0;
    virtual wxView* GetActiveImageView() const = 0;
};

// The installed services; null while no main frame exists.
IMainFrameServices* GetMainFrameServices();
// Installs services (not owned; they must outlive their installation); null removes them.
void SetMainFrameServices(IMainFrameServices* services);
// The main frame as the parent of a dialog; null while there is none.
wxWindow* GetMainFrameWindow();
