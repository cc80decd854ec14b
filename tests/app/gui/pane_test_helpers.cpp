/*
 * Helpers that read and drive the main frame's wxAuiManager panes: finding a pane by name, and
 * reading a menu item's check through the frame's update handlers. They also click caption buttons
 * at points worked out from the dock art metrics, record each pane's dock place, and change one
 * field in a saved layout string. ShowWholeLayout sets a fixed frame size before resetting the
 * layout, so the reset builds the layout for that size.
 */
#include "pane_test_helpers.h"

#include "app/frame/main_frame.h"
#include "resources/command_ids.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"

#include <gtest/gtest.h>
#include <wx/aui/dockart.h>

wxAuiPaneInfo& Pane(CMainFrame& frame, const char* name)
{
    return frame.GetPaneManager().GetPane(name);
}

std::optional<bool> MenuCheck(CMainFrame& frame, int id)
{
    // Sends the update event through the frame's handlers as the menu would; when no handler sets
    // a check, GetSetChecked is false and the result is empty.
    wxUpdateUIEvent update(id);
    update.SetEventObject(&frame);
    frame.ProcessWindowEvent(update);
    if (!update.GetSetChecked())
        return std::nullopt;
    return update.GetChecked();
}

void PaneTest::ShowWholeLayout()
{
    const wxSize size(1280, 1000);
    mp_frame->SetSize(size);
    // Waits until the frame reports the new size before resetting, so the reset sees it.
    testsupport::WaitUntil([this, size] { return mp_frame->GetSize() == size; });
    testsupport::PumpEvents();
    RunCommand(ID_RESET_LAYOUT);
    testsupport::PumpEvents();
}

namespace
{

// Clicks the caption button `from_end` places before the caption's last one.
void ClickCaptionButton(CMainFrame& frame, const char* name, int from_end)
{
    wxAuiManager& manager = frame.GetPaneManager();
    const wxRect window = Pane(frame, name).window->GetRect();
    const int caption = manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int button = manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    // The caption lies right above the pane's window, as wide; its buttons end 3 pixels
    // before its end, the close button last.
    testsupport::ClickAt(
        frame, wxPoint(window.x + window.width - 3 - from_end * button - button / 2, window.y - caption / 2));
}

} // namespace

void ClickCloseButton(CMainFrame& frame, const char* name)
{
    ClickCaptionButton(frame, name, 0);
}

void ClickMaximizeButton(CMainFrame& frame, const char* name)
{
    ClickCaptionButton(frame, name, 1);
}

std::ostream& operator<<(std::ostream& out, const PanePlace& place)
{
    return out << "dir " << place.direction << " layer " << place.layer << " row " << place.row << " pos "
               << place.position << (place.shown ? " shown" : " hidden") << (place.floating ? " floating" : "");
}

std::map<std::string, PanePlace> Places(CMainFrame& frame)
{
    std::map<std::string, PanePlace> places;
    const wxAuiPaneInfoArray& panes = frame.GetPaneManager().GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        const wxAuiPaneInfo& pane = panes[i];
        // Panes are keyed by their UTF-8 name; a second pane of the same name would overwrite the
        // first.
        places[pane.name.utf8_string()] = {pane.dock_direction, pane.dock_layer, pane.dock_row,
                                           pane.dock_pos,       pane.IsShown(),  pane.IsFloating()};
    }
    return places;
}

std::string WithPaneField(std::string layout, const std::string& pane, const std::string& field,
                          const std::string& value)
{
    const size_t part = layout.find("|name=" + pane + ";");
    // start skips the field's name plus its ';' and '='. In "|name=log;dir=3;layer=0|" the field
    // "dir" starts at '3' and ends at the next ';'.
    const size_t start = layout.find(";" + field + "=", part) + field.size() + 2;
    const size_t end = layout.find_first_of(";|", start);
    // These expectations only record failures; the replacement is made in any case.
    EXPECT_NE(part, std::string::npos);
    EXPECT_LT(end, layout.find('|', part + 1) + 1) << field << " is no field of " << pane;
    return layout.replace(start, end - start, value);
}
