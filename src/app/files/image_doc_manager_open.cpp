// The open commands of the document manager.
#include "app/files/image_doc_manager.h"

#include "dialogs/file_dialog.h"
#include "document/document_host.h"
#include "document/image_document.h"
#include "document/roi_batch.h"
#include "view/main_frame_services.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace
{

// Description and pattern list alternate, separated by '|', and the string ends with '||'. The
// first filter shows workspaces and still images together.
const char kOpenWildcard[] =
    "VLTX and image files (*.vltx;*.jpg;*.tif;*.bmp;*.png)|*.vltx;*.jpeg;*.jpe;*.jpg;*.tif;*.tiff;*.bmp;*.png;|"
    "VLTX files (*.vltx)|*.vltx;|PNG files (*.png)|*.png;|JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe;|"
    "BMP files(*.bmp)|*.bmp;|TIFF files(*.tiff;*.tif)|*.tiff;*.tif;|"
    "Video files(*.avi;*.mpeg;*.mp4;*.wmv;*.mkv)|*.avi;*.mpeg;*.mpg;*.mp4;*.wmv;*.mkv;|All files (*.*)|*.*||";

// Each path is 100 steps of the progress dialog.
const int kStepsPerFile = 100;

bool IsWorkspaceFile(const wxString& path)
{
    // Compared in lower case, so "a.VLTX" is a workspace too; a path without an extension gives an
    // empty extension and is not one.
    return wxFileName(path).GetExt().Lower() == "vltx";
}

// Reports a file that did not open; true when the user goes on with the next one.
bool GoOnAfter(const wxString& format, const wxString& path)
{
    // Anything but OK stops the command.
    return GetDocumentHost().ShowMessage(wxString::Format(format, path), "Open error",
                                         wxOK | wxCANCEL | wxICON_ERROR) == wxOK;
}

} // namespace

void CImageDocManager::OnOpen(wxCommandEvent&)
{
    OpenFiles(OpenKind::Plain);
}

void CImageDocManager::OnOpenWithSameROI(wxCommandEvent&)
{
    OpenFiles(OpenKind::SameROIs);
}

void CImageDocManager::OnOpenWithAutoROI(wxCommandEvent&)
{
    OpenFiles(OpenKind::AutoDetect);
}

void CImageDocManager::OpenFiles(OpenKind kind)
{
    const FileDialogAnswer answer = ShowFileDialog(GetMainFrameWindow(), "Open File", "", "",
                                                   kOpenWildcard, wxFD_OPEN | wxFD_MULTIPLE);
    if (!answer.Cancelled())
        OpenPaths(answer.paths, kind);
}

void CImageDocManager::OpenPaths(const wxArrayString& paths, OpenKind kind)
{
    // The dialog's range is 100 steps per path: three paths give 300, and path i starts at step
    // 100 x i.
    const int count = static_cast<int>(paths.size());
    CProgressDialogScope progress("Opening group of files", "Opening group of files", kStepsPerFile * count);
    // Taken once before the loop, so SameROIs copies from the document that was current when the
    // command started, however many documents open meanwhile.
    const CImageDocument* current = dynamic_cast<const CImageDocument*>(GetCurrentDocument());
    for (int i = 0; i < count; ++i)
    {
        const wxString& path = paths[i];
        // False means the user cancelled; the command stops and keeps the documents already
        // opened.
        if (!progress.Update(kStepsPerFile * i, path))
            return;
        if (IsWorkspaceFile(path))
        {
            if (!OpenWorkspace(path, kind))
                return;
            continue;
        }
        CImageDocument* document = OpenImageDocument(path);
        if (!document)
        {
            if (!GoOnAfter("Couldn't open file %s", path))
                return;
            continue;
        }
        // A path that is already open as the current document gives that document back; it gets
        // neither detection nor a copy of its own ROIs.
        if (document == current)
            continue;
        // AutoDetect applies to every opened image; SameROIs needs a current image document and
        // does nothing without one.
        if (kind == OpenKind::AutoDetect)
            document->SubmitAutoDetect();
        else if (kind == OpenKind::SameROIs && current && !CopyROIs(*current, *document, kStepsPerFile * i, progress))
            return;
    }
}

bool CImageDocManager::OpenWorkspace(const wxString& path, OpenKind kind)
{
    // With SameROIs the user is first told that a workspace takes no ROIs; Cancel stops the
    // command, OK opens the workspace plainly.
    if (kind == OpenKind::SameROIs &&
        GetDocumentHost().ShowMessage("Sorry, setting regions for workspace is not supported", "Open error",
                                      wxOK | wxCANCEL | wxICON_ERROR) != wxOK)
        return false;
    // Images of a workspace get no automatic detection; a file that neither reader can read
    // is reported, also when it cannot be opened at all.
    if (LoadWorkspace(path) || LoadOldWorkspace(path) == 1)
        return true;
    // Reached when LoadWorkspace gives 0 and the older reader gives 0 or -1.
    return GoOnAfter("Couldn't open workspace %s", path);
}

bool CImageDocManager::CopyROIs(const CImageDocument& source, CImageDocument& target, int first_step,
                                CProgressDialogScope& progress)
{
    const std::vector<wxRect> rects = ROIRects(source.GetROIArray());
    // Measured together first; then added one by one, each its own step, in one batch.
    const std::vector<std::optional<ROIData>> records = target.MeasureROIs(rects);
    // Every addition below falls within this one batch of target's changes, which lasts until the
    // method returns.
    CROIBatch batch(target);
    const int count = static_cast<int>(rects.size());
    bool warn = true;
    for (int j = 0; j < count; ++j)
    {
        const wxRect& r = rects[j];
        // warn starts true; answering Yes silences later failures, No keeps asking, Cancel stops
        // the command.
        if (!target.TrySubmitAddMeasured(records[j]) && warn)
        {
            const int answer = GetDocumentHost().ShowMessage(
                wxString::Format("Couldn't apply ROI(%d, %d, %d, %d), ignore warnings?", r.x, r.y,
                                 r.x + r.width - 1, r.y + r.height - 1),
                "Error", wxYES_NO | wxCANCEL | wxICON_ERROR);
            if (answer == wxCANCEL)
                return false;
            warn = answer != wxYES;
        }
        // The step is first_step + 100 x j / count in whole numbers: with 4 ROIs and first_step
        // 200 it runs 200, 225, 250, 275. With no ROIs the loop never runs, so count is never a
        // divisor of zero.
        if (!progress.Update(first_step + kStepsPerFile * j / count, wxString::Format("Applying ROI(%d/%d)", j, count)))
            return false;
    }
    return true;
}
