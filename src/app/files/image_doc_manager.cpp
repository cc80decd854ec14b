/*
 * Defines the workspace path and wires the open, save and save-as commands to the manager's
 * handlers. Holds the helpers that make a path absolute before any document is created and open an
 * image document silently. Others ask whether a workspace goes on without a missing image, and
 * open files named on the command line or dropped on the frame.
 */
#include "app/files/image_doc_manager.h"

#include "document/document_host.h"
#include "document/image_document.h"
#include "platform/absolute_path.h"
#include "resources/command_ids.h"

wxString g_workspace_path;

wxBEGIN_EVENT_TABLE(CImageDocManager, wxDocManager)
    EVT_MENU(wxID_OPEN, CImageDocManager::OnOpen)
    EVT_MENU(wxID_SAVEAS, CImageDocManager::OnSaveAs)
    EVT_MENU(wxID_SAVE, CImageDocManager::OnSave)
    EVT_MENU(ID_OPEN_WITH_SAME_ROI, CImageDocManager::OnOpenWithSameROI)
    EVT_MENU(ID_OPEN_WITH_AUTO_ROI, CImageDocManager::OnOpenWithAutoROI)
    EVT_UPDATE_UI(wxID_SAVE, CImageDocManager::OnUpdateSave)
wxEND_EVENT_TABLE()

wxDocument* CImageDocManager::CreateDocument(const wxString& path, long flags)
{
    // Every creation through this manager, silent or not, passes through AbsolutePath first.
    return wxDocManager::CreateDocument(AbsolutePath(path), flags);
}

CImageDocument* CImageDocManager::OpenImageDocument(const wxString& path)
{
    // The toolkit's silent creation asserts on an empty path, which a damaged file may give.
    if (path.empty())
        return nullptr;
    // Null also when the created document is not a CImageDocument.
    return wxDynamicCast(CreateDocument(path, wxDOC_SILENT), CImageDocument);
}

bool CImageDocManager::ContinueWithoutImage(const wxString& path)
{
    return GetDocumentHost().ShowMessage(
               wxString::Format("File %s is not found or format is unknown. Continue?", path), "Error",
               wxYES_NO | wxICON_ERROR | wxCENTRE) == wxYES;
}

void OpenFilesSilently(wxDocManager& manager, const wxArrayString& paths)
{
    // Empty entries are skipped rather than handed to the silent creation.
    for (const wxString& path : paths)
        if (!path.empty())
            manager.CreateDocument(path, wxDOC_SILENT);
}
