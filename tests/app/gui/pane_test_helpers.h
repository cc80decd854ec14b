#pragma once

#include "main_frame_fixture.h"

#include <map>
#include <optional>
#include <ostream>
#include <string>

class wxAuiPaneInfo;

// The main frame's panes as a user meets them.

// The pane of that name in the frame's pane manager.
wxAuiPaneInfo& Pane(CMainFrame& frame, const char* name);

// The check that the frame's update rule gives the menu item of id now; none when the rule
// sets no check.
std::optional<bool> MenuCheck(CMainFrame& frame, int id);

// Clicks the close button in the caption of a docked pane, with the pointer.
void ClickCloseButton(CMainFrame& frame, const char* name);
// Clicks the maximise button in the caption of a docked bottom pane, which is its restore
// button while the pane is maximised.
void ClickMaximizeButton(CMainFrame& frame, const char* name);

// Where a pane is and whether it shows.
struct PanePlace
{
    int direction, layer, row, position;
    bool shown, floating;

    bool operator==(const PanePlace& other) const
    {
        return direction == other.direction && layer == other.layer && row == other.row &&
               position == other.position && shown == other.shown && floating == other.floating;
    }
};

std::ostream& operator<<(std::ostream& out, const PanePlace& place);

// The layout (or a settings text holding it) with one field of one pane's part set to value.
std::string WithPaneField(std::string layout, const std::string& pane, const std::string& field,
                          const std::string& value);

// The place of every pane of the frame, by name.
std::map<std::string, PanePlace> Places(CMainFrame& frame);

class PaneTest : public MainFrameTest
{
protected:
    // Makes the window 1280 x 1000 pixels and resets the pane layout, so that the default
    // layout is built for that size and every pane gets at least its minimum size.
    void ShowWholeLayout();
};
