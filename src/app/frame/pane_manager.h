#pragma once

#include <wx/defs.h> // before the AUI headers, which test its settings
#include <wx/aui/framemanager.h>

// The main frame's pane manager, which can also bring toolbars back inside their rows.
class CPaneManager : public wxAuiManager
{
public:
    // Moves the docked toolbars of each row that the last layout (Update) left past the row's
    // end back inside it (see ToolbarPositionsInsideRow), and lays the panes out again.
    void BringToolbarsInsideTheirRows();
};
