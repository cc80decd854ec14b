/*
 * Builds the snapshots that panes compare, and decides on each idle check whether a pane must show
 * the active document again, show the empty state, or do nothing. TakePanelSnapshot reads the
 * document. Check compares the snapshots field by field and stores what it reports.
 */
#include "view/panel_change.h"

#include "document/image_document.h"

PanelSnapshot TakePanelSnapshot(const CImageDocument& doc)
{
    PanelSnapshot snapshot;
    snapshot.doc = &doc;
    snapshot.progress = doc.GetProgress();
    snapshot.edge_rect = doc.GetEdgeRect();
    snapshot.roi_count = doc.GetROINumber();
    const wxCommandProcessor* processor = doc.GetCommandProcessor();
    snapshot.command = processor ? processor->GetCurrentCommand() : nullptr;
    snapshot.mean_mode = CImageDocument::m_use_mean_data;
    snapshot.summary_revision = doc.GetSummaryRevision();
    return snapshot;
}

namespace
{

bool SameState(const PanelSnapshot& a, const PanelSnapshot& b)
{
    return a.doc == b.doc && a.progress == b.progress && a.edge_rect == b.edge_rect && a.roi_count == b.roi_count &&
           a.command == b.command && a.mean_mode == b.mean_mode && a.summary_revision == b.summary_revision;
}

} // namespace

PanelRefresh CPanelChangeDetector::Check(const PanelSnapshot* now)
{
    if (!now)
    {
        if (!m_shown.doc)
            return PanelRefresh::None;
        // Only doc is cleared. A second null check then returns None, and the snapshot of any
        // later document differs, so the empty state is asked for just once.
        m_shown.doc = nullptr;
        return PanelRefresh::NoDocument;
    }
    if (SameState(*now, m_shown))
        return PanelRefresh::None;
    m_shown = *now;
    return PanelRefresh::Document;
}
