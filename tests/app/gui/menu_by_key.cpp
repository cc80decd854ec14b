/*
 * Sends a real key press and reports the menu it opened: handlers bound only for the call note the
 * first menu opened and any close, and Escape shuts the opened menu.
 */
#include "menu_by_key.h"

#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>

wxMenu* MenuOpenedByKey(wxFrame& frame, int keycode, int modifiers)
{
    wxMenu* opened = nullptr;
    bool closed = false;
    const auto on_open = [&opened](wxMenuEvent& event) {
        event.Skip();
        if (!opened)
            opened = event.GetMenu();
    };
    const auto on_close = [&closed](wxMenuEvent& event) {
        event.Skip();
        closed = true;
    };
    frame.Bind(wxEVT_MENU_OPEN, on_open);
    frame.Bind(wxEVT_MENU_CLOSE, on_close);
    testsupport::PressKey(keycode, modifiers);
    // Each wait allows 2000 ms; if nothing opens, no Escape is sent and null is returned.
    if (testsupport::WaitUntil([&opened] { return opened != nullptr; }, 2000))
    {
        testsupport::PressKey(WXK_ESCAPE);
        EXPECT_TRUE(testsupport::WaitUntil([&closed] { return closed; }, 2000)) << "the menu stayed open";
    }
    frame.Unbind(wxEVT_MENU_OPEN, on_open);
    frame.Unbind(wxEVT_MENU_CLOSE, on_close);
    return opened;
}
