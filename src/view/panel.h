#pragma once

#include "view/panel_change.h"

#include <wx/panel.h>

#include <vector>

class CImageDocument;
class wxView;

// The base of the dockable panes that show the active image document. On every idle event
// it compares the active document's state with what the pane last showed and, on a change,
// has the pane show it again; once more with no document when the last one stops being
// active. Panes find the active document through the main frame's services and read it
// through its const face, only while it is active.
class CPanel : public wxPanel
{
public:
    CPanel() = default;

    // Shows doc, or the empty state when doc is null. Called only by the change detection.
    virtual void UpdateContent(const CImageDocument* doc) = 0;
    // Repaints after a display option changed; only the plot panes draw anything that
    // depends on one.
    virtual void RedrawContent() {}

protected:
    // The active image document and view as the main frame has them; null when there is
    // none (or no main frame).
    static const CImageDocument* GetActiveDocument();
    static wxView* GetActiveView();
    // Gives the pane the dialog colour as its own background. On GTK a panel without one
    // shows the frame's darker dock background, unlike the panes that paint themselves.
    void UseDialogBackground();
    // The size handler of the panes laid out by a sizer: lay out again, repaint all. A pane
    // too narrow to show anything keeps its layout.
    void OnSizeLayOut(wxSizeEvent& event);
    // For a pane that has just drawn the whole of doc as it stands: the change detection
    // then has nothing to show again.
    void NoteShown(const CImageDocument& doc);

private:
    void OnIdle(wxIdleEvent& event);

    CPanelChangeDetector m_detector;

    wxDECLARE_ABSTRACT_CLASS(CPanel);
    wxDECLARE_EVENT_TABLE();
};

// The plot panes, in the order they are redrawn after a display option changed: MTF, ESF and
// LSF, MTF against the distance from the centre. The pane layout fills it.
extern std::vector<CPanel*> g_refresh_list;

// Has every pane of g_refresh_list redraw, in list order.
void RedrawPlots();
