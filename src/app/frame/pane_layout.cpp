/*
 * Describes the main frame's panes: their names and captions, how side and bottom panes dock and
 * size, and whether a stored layout from a given build replaces the default one. Layouts are saved
 * and loaded by these pane names.
 */
#include "app/frame/pane_layout.h"

#include "resources/version_text.h"

namespace
{

// Every pane starts from the toolkit's default pane: dockable on all sides, floatable,
// movable, resizable, with a caption, a border and a close button.
wxAuiPaneInfo DefaultPane(const PaneName& pane)
{
    return wxAuiPaneInfo().Name(pane.name).Caption(pane.caption).Gripper(false).CaptionVisible(true);
}

} // namespace

const std::vector<PaneName>& SidePanes()
{
    // Built once on the first call, so the returned reference stays valid; callers index the
    // entries by position, so their order matters.
    static const std::vector<PaneName> panes = {
        {"Navigator", "Navigator"},
        {"ROI", "ROI"},
        {"Measurements", "Measurements"},
        {"EXIFPanel", "Selected EXIF data"},
    };
    return panes;
}

const std::vector<PaneName>& BottomPanes()
{
    // Callers index these by position too: the three plots first, the table at index 3.
    static const std::vector<PaneName> panes = {
        {"PlotPanelMTF", "MTF"},
        {"PlotPanelESF", "ESF, LSF"},
        {"PlotPanelMTFByDist", "MTF vs. distance to center"},
        {"TablePanel", "Table"},
    };
    return panes;
}

wxAuiPaneInfo SidePaneInfo(const PaneName& pane, const wxSize& size)
{
    return DefaultPane(pane)
        .Left()
        .Layer(20)
        .BestSize(size)
        .MinSize(size)
        .MaxSize(300, 300)
        .CloseButton(true)
        .MinimizeButton(true)
        .TopDockable(false)
        .BottomDockable(false);
}

wxAuiPaneInfo BottomPaneInfo(const PaneName& pane)
{
    return DefaultPane(pane).Bottom().Layer(10).BestSize(200, 200).MinSize(200, 100).CloseButton(true).MaximizeButton(
        true);
}

bool RestoresStoredLayout(int build)
{
    // A layout stored by any other build, older or newer, leaves the default layout in place.
    return build == kBuildNumber;
}
