#pragma once

#include <wx/defs.h> // before the AUI headers, which test its settings
#include <wx/aui/framemanager.h>

#include <vector>

// The eight dockable panes of the main frame, in the order they are added: the navigator,
// ROI, measurements and EXIF panes at the left; the MTF, ESF and LSF, and MTF against
// distance plots and the results table at the bottom.
struct PaneName
{
    const char* name;
    const char* caption;
};

const std::vector<PaneName>& SidePanes();
const std::vector<PaneName>& BottomPanes();

// A side pane: docked at the left, outside the bottom panes, dockable only at the left and
// the right, with a caption, close and minimise buttons and no gripper; `size` is its best
// and its minimum size, 300 x 300 its maximum.
wxAuiPaneInfo SidePaneInfo(const PaneName& pane, const wxSize& size);
// A plot or table pane: docked at the bottom, 200 x 200 at best, 200 x 100 at least, with a
// caption, close and maximise buttons and no gripper.
wxAuiPaneInfo BottomPaneInfo(const PaneName& pane);

// Whether the layout stored by build `build` replaces the default one: only this build's
// (and only a layout the frame could have saved, see IsUsableStoredLayout).
bool RestoresStoredLayout(int build);
