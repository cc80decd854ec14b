#include "pane_test_helpers.h"

#include "app/main_frame.h"
#include "resources/command_ids.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"

#include <wx/aui/dockart.h>

wxAuiPaneInfo& Pane(CMainFrame& frame, const char* name)
{
    return frame.GetPaneManager().GetPane(name);
}

std::optional<bool> MenuCheck(CMainFrame& frame, int id)
{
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
    testsupport::WaitUntil([this, size] { return mp_frame->GetSize() == size; });
    testsupport::PumpEvents();
    RunCommand(ID_RESET_LAYOUT);
    testsupport::PumpEvents();
}

void ClickCloseButton(CMainFrame& frame, const char* name)
{
    wxAuiManager& manager = frame.GetPaneManager();
    const wxRect window = Pane(frame, name).window->GetRect();
    const int caption = manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int button = manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    // The caption lies right above the pane's window, as wide; the close button is its last
    // button, 3 pixels from its end.
    testsupport::ClickAt(frame, wxPoint(window.x + window.width - 3 - button / 2, window.y - caption / 2));
}
