// The main frame's update rules and its menu shortcuts.
#include "app/frame/main_frame.h"

#include "document/image_document.h"
#include "table/results_grid.h"
#include "table/results_list.h"

#include <wx/grid.h>
#include <wx/textentry.h>

// Gathers everything the command rules read from the document manager, the active image document,
// the results list and the grid of the table pane; a missing image document or grid leaves those
// fields at their defaults.
CommandState CMainFrame::GetCommandState()
{
    CommandState state;
    state.has_document = GetDocumentManager()->GetCurrentDocument() != nullptr;
    if (const CImageDocument* document = GetActiveImageDocument())
    {
        state.has_image_document = true;
        state.roi_count = document->GetROINumber();
    }
    state.result_rows = g_results.Size();
    if (const IResultsGrid* grid = GetResultsGrid())
        state.has_selected_rows = !grid->GetSelectedRows().empty();
    state.use_mean_data = CImageDocument::m_use_mean_data;
    return state;
}

IResultsGrid* CMainFrame::GetResultsGrid()
{
    const wxAuiPaneInfo& table = m_mgr.GetPane("TablePanel");
    // Null both when the pane is missing and when its window is not a results grid.
    return table.IsOk() ? dynamic_cast<IResultsGrid*>(table.window) : nullptr;
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const CommandUI ui = CommandRule(event.GetId(), GetCommandState());
    event.Enable(ui.enabled);
    if (ui.checked)
        event.Check(*ui.checked);
}

bool CMainFrame::IsCommandEnabled(int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(this);
    ProcessWindowEvent(update);
    // When no handler called Enable, the command counts as enabled.
    return !update.GetSetEnabled() || update.GetEnabled();
}

FocusKind CMainFrame::GetFocusKind() const
{
    // Climbs from the focused window up to the frame, so the nearest text entry or grid decides;
    // focus outside the frame climbs to null and gives Other.
    for (const wxWindow* window = FindFocus(); window && window != this; window = window->GetParent())
    {
        if (dynamic_cast<const wxTextEntry*>(window))
            return FocusKind::TextField;
        if (dynamic_cast<const wxGrid*>(window))
            return FocusKind::ResultsGrid;
    }
    return FocusKind::Other;
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    const KeyPress key{event.GetKeyCode(), event.GetModifiers()};
    const int id = ShortcutCommand(m_shortcuts, key);
    // Zero means no shortcut matches the key.
    if (id == 0)
    {
        event.Skip();
        return;
    }
    if (FocusKeepsKey(GetFocusKind(), key))
    {
        m_key_left_to_focus = true;
        // Cleared only after this event is done, so the menu command the same key may raise is
        // still swallowed by OnMenuCommand.
        CallAfter([this] { m_key_left_to_focus = false; });
        event.Skip();
        return;
    }
    // The key is the command's alone: the focused window never sees it.
    if (!IsCommandEnabled(id))
        return;
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void CMainFrame::OnMenuCommand(wxCommandEvent& event)
{
    // Not skipping stops the command before any handler runs.
    if (!m_key_left_to_focus)
        event.Skip();
}
