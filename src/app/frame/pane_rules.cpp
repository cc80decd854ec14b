/*
 * Maps each pane command to its pane through one table, and holds the rules that keep the ESF and
 * LSF plot switches and that pane's visibility in agreement. It also converts between commands and
 * their antialiasing scales and font size indexes.
 */
#include "app/frame/pane_rules.h"

#include "resources/command_ids.h"

namespace
{

struct PaneCommand
{
    int id;
    const char* pane;
};

// The order of this table is the order of the ids that PaneCommands returns.
const PaneCommand kPaneCommands[] = {
    {ID_SHOW_NAVIGATOR, "Navigator"},    {ID_SHOW_ROI_PANE, "ROI"},         {ID_SHOW_MEASUREMENTS, "Measurements"},
    {ID_SHOW_EXIF, "EXIFPanel"},         {ID_SHOW_TABLE, "TablePanel"},     {ID_SHOW_MTF, "PlotPanelMTF"},
    {ID_SHOW_MTF_BY_DIST, "PlotPanelMTFByDist"},
};

} // namespace

const std::vector<int>& PaneCommands()
{
    // Built once, on the first call; every later call returns the same vector.
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (const PaneCommand& command : kPaneCommands)
            list.push_back(command.id);
        return list;
    }();
    return ids;
}

const char* PaneOfCommand(int id)
{
    for (const PaneCommand& command : kPaneCommands)
        if (command.id == id)
            return command.pane;
    return nullptr;
}

ESFSwitches AdjustedESFSwitches(ESFSwitches switches, bool pane_shown)
{
    // Shown with both curves off turns the ESF on; not shown clears both; shown with a curve on,
    // e.g. {false, true}, stays unchanged.
    if (!switches.show_esf && !switches.show_lsf && pane_shown)
        switches.show_esf = true;
    else if (!pane_shown)
        switches = {false, false};
    return switches;
}

PaneChange ESFPaneChange(ESFSwitches switches, bool pane_hidden)
{
    // A shown pane with no curve left is hidden; a hidden pane is shown whatever the switches say;
    // otherwise nothing changes.
    if (!switches.show_esf && !switches.show_lsf && !pane_hidden)
        return PaneChange::Hide;
    return pane_hidden ? PaneChange::Show : PaneChange::None;
}

int AntialiasingScaleOfCommand(int id)
{
    switch (id)
    {
    case ID_ANTIALIASING_2X: return 2;
    case ID_ANTIALIASING_4X: return 4;
    default: return 1;
    }
}

int CheckedAntialiasingCommand(int scale)
{
    switch (scale)
    {
    case 2: return ID_ANTIALIASING_2X;
    case 4: return ID_ANTIALIASING_4X;
    default: return ID_ANTIALIASING_OFF;
    }
}

int FontSizeOfCommand(int id)
{
    // The index is the id's offset from ID_FONT_TINY, so ID_FONT_TINY itself gives 0.
    return id - ID_FONT_TINY;
}
