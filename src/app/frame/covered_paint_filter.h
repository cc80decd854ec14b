#pragma once

#include <wx/event.h>
#include <wx/gdicmn.h>

#include <vector>

class wxRegion;
class wxWindow;

// Whether every part of damaged lies within one of the covers or another: nothing of it shows.
bool LiesUnderCovers(const wxRegion& damaged, const std::vector<wxRect>& covers);

// Keeps a window's paint events from its own handlers while all that they would repaint lies
// under the window's shown children. GTK asks a parent to paint wherever a child repaints,
// and the main frame's pane manager then draws every caption and border it has, for nothing
// that shows: each tick of the ROI outlines did so.
class CCoveredPaintFilter : public wxEvtHandler
{
public:
    CCoveredPaintFilter();
    ~CCoveredPaintFilter() override;
    CCoveredPaintFilter(const CCoveredPaintFilter&) = delete;
    CCoveredPaintFilter& operator=(const CCoveredPaintFilter&) = delete;

    // Goes before all of window's event handlers, those pushed onto it so far included; taken
    // out again when this filter goes.
    void Attach(wxWindow& window);

private:
    void OnPaint(wxPaintEvent& event);

    wxWindow* mp_window = nullptr;
};
