#pragma once

#include <wx/object.h>

// What changed in a document, passed as the hint of UpdateAllViews so that a view or a pane
// can skip work that the change does not touch. The hint lives only for that call.
class CDocumentChange : public wxObject
{
public:
    enum What : unsigned
    {
        ROIList = 1,    // ROIs added, removed or replaced, and with them the mean ROI and field curves
        CurrentROI = 2, // another ROI made current, or its sub-image cut anew
        Image = 4,      // new pixels: an image opened or a video frame shown (and the sub-image cut from it)
        Settings = 8,   // a setting that changes what the views show
        Everything = ROIList | CurrentROI | Image | Settings
    };

    explicit CDocumentChange(unsigned what) : m_what(what) {}
    unsigned GetWhat() const { return m_what; }

private:
    unsigned m_what;
};

// Whether an update whose hint is hint (as a view's OnUpdate receives it) may have changed
// any of what: a hint that is no CDocumentChange, null included, may have changed anything.
bool ChangeTouches(const wxObject* hint, unsigned what);
