#pragma once

#include <wx/arrstr.h>
#include <wx/docview.h>
#include <wx/string.h>

class CImageDocument;
class CProgressDialogScope;

// The current workspace file: empty at start, set by a successful save and by a successful
// read of an older workspace file, used by the save command.
extern wxString g_workspace_path;

// How the open commands treat each image they open.
enum class OpenKind
{
    Plain = 0,     // only opens it
    SameROIs = 1,  // also measures the current document's ROI rectangles on it
    AutoDetect = 2 // also detects its ROIs automatically
};

// The document manager: the toolkit's, which owns the open documents and their templates,
// with the workspace of all open images and their ROIs saved to and read from files. Its
// own commands open files (also with the current document's ROIs or with automatic
// detection) and save the workspace.
class CImageDocManager : public wxDocManager
{
public:
    using wxDocManager::wxDocManager;

    // Opens the document of a path as the toolkit's manager does, with a relative path made
    // absolute first: the document keeps its path for the workspace and the recent files.
    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

    // The open commands: a file dialog for several files, then OpenPaths.
    void OpenFiles(OpenKind kind);
    // Opens the paths in order: workspaces (extension "vltx" in any case) with the workspace
    // readers, any other file as a document. A progress dialog runs over all of them; a file
    // that fails asks whether to go on, and abort or Cancel ends the command, keeping what
    // was opened so far.
    void OpenPaths(const wxArrayString& paths, OpenKind kind);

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
    void OnOpen(wxCommandEvent& event);
    void OnOpenWithSameROI(wxCommandEvent& event);
    void OnOpenWithAutoROI(wxCommandEvent& event);
    // Saves to the current workspace file, or asks for one as save as does.
    void OnSave(wxCommandEvent& event);
    // Asks for a file name (".vltx" added when it has no extension) and saves there; an
    // existing file is replaced without asking.
    void OnSaveAs(wxCommandEvent& event);
    void OnUpdateSave(wxUpdateUIEvent& event);

    // Opens one workspace file; false when the user chose to stop.
    bool OpenWorkspace(const wxString& path, OpenKind kind);
    // Measures the ROI rectangles of source on target; false when the user chose to stop.
    bool CopyROIs(const CImageDocument& source, CImageDocument& target, int first_step,
                  CProgressDialogScope& progress);

    // The image document of the file, opened silently with the template of its extension,
    // or the one already open; null when it cannot be opened as an image.
    CImageDocument* OpenImageDocument(const wxString& path);
    // Asks whether the workspace goes on without an image that did not open.
    bool ContinueWithoutImage(const wxString& path);

    wxDECLARE_EVENT_TABLE();
};

// The name a workspace is saved under: the chosen one, with ".vltx" added when it has no
// extension (the file dialog adds none).
wxString WorkspaceSavePath(const wxString& chosen);

// Opens each path, in order, as a document of the template its extension chooses, asking
// nothing (files named on the command line or dropped on the main frame); a file already
// open is only activated, a file that does not open is skipped.
void OpenFilesSilently(wxDocManager& manager, const wxArrayString& paths);
