#pragma once

#include <vector>

// What the pane and plot commands of the main frame decide, apart from the windows.

// The commands that show or hide one pane each, and the name of that pane; null for any
// other id.
const std::vector<int>& PaneCommands();
const char* PaneOfCommand(int id);

// Which curves the ESF and LSF plot draws.
struct ESFSwitches
{
    bool show_esf = true;
    bool show_lsf = false;

    bool operator==(const ESFSwitches& other) const
    {
        return show_esf == other.show_esf && show_lsf == other.show_lsf;
    }
};

// The switches made to agree with the ESF and LSF pane: a pane shown with both curves off
// shows the ESF; a pane that is not shown (closed by its button) shows neither.
ESFSwitches AdjustedESFSwitches(ESFSwitches switches, bool pane_shown);

enum class PaneChange
{
    None,
    Hide,
    Show
};

// What becomes of the ESF and LSF pane after a switch changed: a shown pane is hidden when
// neither curve is left; a hidden pane is shown again (the next adjustment of the switches
// turns the ESF on if neither is).
PaneChange ESFPaneChange(ESFSwitches switches, bool pane_hidden);

// The antialiasing scale a command chooses (1, 2 or 4), and the command checked for a scale:
// "Off" for any scale other than 2 and 4.
int AntialiasingScaleOfCommand(int id);
int CheckedAntialiasingCommand(int scale);

// The plot font size index (0 to 3) a command chooses; the command of the index is checked.
int FontSizeOfCommand(int id);
