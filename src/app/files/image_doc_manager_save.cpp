// The save commands of the document manager.
#include "app/files/image_doc_manager.h"

#include "app/command_rules.h"
#include "dialogs/file_dialog.h"
#include "view/main_frame_services.h"

#include <wx/filedlg.h>

wxString WorkspaceSavePath(const wxString& chosen)
{
    return PathWithExtension(chosen, ".vltx");
}

void CImageDocManager::OnSave(wxCommandEvent& event)
{
    // Empty until a save or a read of an older workspace sets it, so the first save asks for a
    // name.
    if (g_workspace_path.empty())
        OnSaveAs(event);
    else
        SaveWorkspace(g_workspace_path);
}

void CImageDocManager::OnSaveAs(wxCommandEvent&)
{
    const FileDialogAnswer answer = ShowFileDialog(GetMainFrameWindow(), "Save Workspace", "",
                                                   "", "VLTX files (*.vltx)|*.vltx;|All files (*.*)|*.*||", wxFD_SAVE);
    // Only the first path is used; the dialog is opened without wxFD_MULTIPLE.
    if (!answer.Cancelled())
        SaveWorkspace(WorkspaceSavePath(answer.paths[0]));
}

void CImageDocManager::OnUpdateSave(wxUpdateUIEvent& event)
{
    // Only has_document is filled in, because the wxID_SAVE rule reads nothing else; the other
    // fields keep their defaults.
    CommandState state;
    state.has_document = GetCurrentDocument() != nullptr;
    event.Enable(CommandRule(wxID_SAVE, state).enabled);
}
