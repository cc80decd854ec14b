#pragma once

#include <wx/defs.h> // before the AUI headers, which test its settings
#include <wx/aui/framemanager.h>

// Whether a pane layout read from the settings (the pane manager's saved perspective) may
// replace the default one of `panes`, the frame's panes as it made them. Only a layout that
// the frame itself could have saved is taken, since the pane manager trusts every number of
// it, and an absurd one hangs its layout loop or collapses, overlaps or loses panes (and is
// saved again at exit):
// - every pane is described once, with every field the pane manager writes, each a number;
// - the options the frame gives a pane (dockable sides, buttons, caption, minimum and
//   maximum size) are its own; only being hidden, floating, maximised or active may differ;
// - a pane is docked at a side it may dock at, and the document area stays in the centre,
//   shown unless another pane is maximised (at most one is);
// - layers, rows, positions and proportions, sizes and floating places, and the sizes of the
//   docks stay within bounds that no layout made by moving panes about reaches (a toolbar's
//   position is in pixels, so the screen's extent bounds it).
bool IsUsableStoredLayout(const wxString& layout, const wxAuiPaneInfoArray& panes);
