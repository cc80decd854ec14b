#pragma once

#include <wx/arrstr.h>
#include <wx/docview.h>
#include <wx/string.h>

class CImageDocument;

// The current workspace file: empty at start, set by a successful save and by a successful
// read of an older workspace file, used by the save command.
extern wxString g_workspace_path;

// The document manager: the toolkit's, which owns the open documents and their templates,
// with the workspace of all open images and their ROIs saved to and read from files.
class CImageDocManager : public wxDocManager
{
public:
    using wxDocManager::wxDocManager;

    // Writes every open image document (video documents too) with its ROIs to path; 1 when
    // written, 0 after an error, which the user has been shown. Sets g_workspace_path on success.
    int SaveWorkspace(const wxString& path);
    // Opens the images of an XML workspace and adds their ROIs, each measured anew; 1 when
    // the whole file was read, 0 when it cannot be read as a workspace or the user stopped.
    // Reports only missing images (asking whether to go on).
    int LoadWorkspace(const wxString& path);
    // The same for the older fixed-layout workspace file: 1 read to its end (and made the
    // current workspace), 0 not of that format, damaged or stopped by the user, -1 the file
    // cannot be opened.
    int LoadOldWorkspace(const wxString& path);

private:
    // The image document of the file, opened silently with the template of its extension,
    // or the one already open; null when it cannot be opened as an image.
    CImageDocument* OpenImageDocument(const wxString& path);
    // Asks whether the workspace goes on without an image that did not open.
    bool ContinueWithoutImage(const wxString& path);
};

// Opens each path, in order, as a document of the template its extension chooses, asking
// nothing (files named on the command line or dropped on the main frame); a file already
// open is only activated, a file that does not open is skipped.
void OpenFilesSilently(wxDocManager& manager, const wxArrayString& paths);
