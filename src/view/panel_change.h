#pragma once

#include <wx/gdicmn.h>

class CImageDocument;
class wxCommand;

// What a pane last showed of a document: everything whose change may change a pane.
struct PanelSnapshot
{
    const CImageDocument* doc = nullptr; // compared, never read through
    double progress = 0.0;               // the video position; negative for a still image
    wxRect edge_rect;                    // the rectangle of the current ROI's sub-image
    int roi_count = 0;
    const wxCommand* command = nullptr; // the undo position; compared, never read through
    bool mean_mode = false;             // CImageDocument::m_use_mean_data
    unsigned summary_revision = 0;      // the mean ROI and field curves, rebuilt at the end of a batch of adds
};

// The snapshot of doc as it stands now.
PanelSnapshot TakePanelSnapshot(const CImageDocument& doc);

// What a pane does about the active document on an idle event.
enum class PanelRefresh
{
    None,       // nothing changed
    Document,   // show the active document
    NoDocument, // the last document stopped being active: show the empty state
};

// Compares the active document's state with what the pane last showed. A progress that is
// not a number never equals itself, so it counts as a change every time.
class CPanelChangeDetector
{
public:
    // now: the active image document's snapshot, or null when there is none. Remembers what
    // the pane is then told to show.
    PanelRefresh Check(const PanelSnapshot* now);
    // Remembers that the pane already shows now, so that the next Check does not ask for it
    // again: for a pane whose paint drew the document as it stands.
    void NoteShown(const PanelSnapshot& now) { m_shown = now; }

private:
    PanelSnapshot m_shown;
};
