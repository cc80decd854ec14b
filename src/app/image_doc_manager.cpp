/*
 * Holds the current workspace path and the document manager's helpers that open image files
 * without asking anything and ask whether to go on without an image that did not open.
 */
#include "app/image_doc_manager.h"

#include "document/document_host.h"
#include "document/image_document.h"

wxString g_workspace_path;

CImageDocument* CImageDocManager::OpenImageDocument(const wxString& path)
{
    // The toolkit's silent creation asserts on an empty path, which a damaged file may give.
    if (path.empty())
        return nullptr;
    // Null also when the created document is not an image document.
    return wxDynamicCast(CreateDocument(path, wxDOC_SILENT), CImageDocument);
}

bool CImageDocManager::ContinueWithoutImage(const wxString& path)
{
    // True only when the user answers Yes.
    return GetDocumentHost().ShowMessage(
               wxString::Format("File %s is not found or format is unknown. Continue?", path), "Error",
               wxYES_NO | wxICON_ERROR | wxCENTRE) == wxYES;
}

void OpenFilesSilently(wxDocManager& manager, const wxArrayString& paths)
{
    for (const wxString& path : paths)
        if (!path.empty())
            manager.CreateDocument(path, wxDOC_SILENT);
}
