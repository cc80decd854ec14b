// A double click on the results table pane floats it, and docks it again when it floats.
#include "table/pane_floating.h"

#include "support/gui/gui_events.h"
#include "table/table_bar.h"

#include <gtest/gtest.h>
#include <wx/defs.h> // before the AUI headers, which test its settings
#include <wx/aui/framemanager.h>
#include <wx/frame.h>

namespace
{

void DoubleClick(wxWindow& window)
{
    // The event goes straight to the window's handler, so no real pointer or focus is needed.
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(click);
    // Lets any work queued by the handler run before the test checks the pane.
    testsupport::PumpEvents();
}

} // namespace

TEST(PaneFloating, ADoubleClickOnTheTablePaneFloatsAndDocksIt)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Panes", wxPoint(40, 40), wxSize(800, 500));
    wxAuiManager manager(frame);
    auto* bar = new CTableBar(frame);
    bar->Init(*frame);
    manager.AddPane(new wxWindow(frame, wxID_ANY), wxAuiPaneInfo().Name("centre").CenterPane());
    // The name "TablePanel" is what GetPane looks up below.
    manager.AddPane(bar, wxAuiPaneInfo().Name("TablePanel").Bottom());
    manager.Update();
    frame->Show();
    testsupport::PumpEvents();

    DoubleClick(*bar);
    EXPECT_TRUE(manager.GetPane("TablePanel").IsFloating());
    // Floating moves the bar into another top-level window.
    EXPECT_NE(wxGetTopLevelParent(bar), frame);

    DoubleClick(*bar);
    EXPECT_TRUE(manager.GetPane("TablePanel").IsDocked());
    EXPECT_EQ(wxGetTopLevelParent(bar), frame);

    // The manager lives on the stack, so it is detached with UnInit before the frame is destroyed.
    manager.UnInit();
    frame->Destroy();
    testsupport::PumpEvents();
}

TEST(PaneFloating, LeavesAWindowThatNoPaneManagerManages)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "No panes");
    auto* window = new wxWindow(frame, wxID_ANY);
    // The call must leave the window alone, still a child of the frame.
    TogglePaneFloating(*window);
    EXPECT_EQ(window->GetParent(), frame);
    frame->Destroy();
    testsupport::PumpEvents();
}
