// The main frame's commands that open the tool and settings dialogs and measure the
// documents again.
#include "app/frame/main_frame.h"

#include "dialogs/auto_roi_settings.h"
#include "dialogs/calculations_settings.h"
#include "dialogs/chess_board_settings.h"
#include "document/image_document.h"
#include "table/table_export_settings.h"

#include <wx/msgdlg.h>

namespace
{

// The default dialog style plus a resizable border, for the three settings dialogs whose size is
// left to wxDefaultSize.
const long kResizableDialogStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;

} // namespace

void CMainFrame::OnCreateTestChart(wxCommandEvent&)
{
    // Unlike the settings dialogs below, the chessboard dialog has a fixed 353 x 242 size and no
    // resizable border.
    CChessBoardSettings dialog(this, wxID_ANY, "Create chessboard chart", wxDefaultPosition, wxSize(353, 242),
                               wxDEFAULT_DIALOG_STYLE, "dialog");
    // Each dialog here has its controls built after construction and before ShowModal.
    dialog.CreateControls();
    dialog.ShowModal();
}

void CMainFrame::OnTableExportSettings(wxCommandEvent&)
{
    CTableExportSettings dialog(this, wxID_ANY, "Table export settings", wxDefaultPosition, wxDefaultSize,
                                kResizableDialogStyle, "dialog");
    dialog.CreateControls();
    dialog.ShowModal();
}

void CMainFrame::OnCalculationsSettings(wxCommandEvent&)
{
    CCalculationsSettings dialog(this, wxID_ANY, "Calculation settings", wxDefaultPosition, wxDefaultSize,
                                 kResizableDialogStyle, "dialog");
    // The settings texts are brought up to date before the controls are made from them.
    CCalculationsSettings::UpdateSettingsTexts();
    dialog.CreateControls();
    // The question is for documents measured with the old settings: only when one was active.
    const bool had_document = GetActiveImageDocument() != nullptr;
    // A cancelled dialog, or one opened with no active document, ends here without asking.
    if (dialog.ShowModal() != wxID_OK || !had_document)
        return;
    // Cancelling the question keeps the documents' measurements until a refresh command runs.
    if (wxMessageBox("Refresh all documents?", "Apply settings", wxOK | wxCANCEL | wxICON_QUESTION, this) == wxOK)
        RefreshAllDocuments();
}

void CMainFrame::OnAutoROISettings(wxCommandEvent&)
{
    CAutoROISettings dialog(this, wxID_ANY, "Auto ROI settings", wxDefaultPosition, wxDefaultSize,
                            kResizableDialogStyle, "dialog");
    dialog.CreateControls();
    dialog.ShowModal();
}

void CMainFrame::OnRefreshDocument(wxCommandEvent&)
{
    // With no document to change, the command does nothing.
    if (CImageDocument* doc = GetActiveImageDocumentToChange())
        doc->SubmitRecalculateAll();
}

void CMainFrame::OnRefreshAllDocuments(wxCommandEvent&)
{
    RefreshAllDocuments();
}

// Used by the refresh-all command and by the question after the calculation settings; a document
// that is not an image document fails the cast and is skipped.
void CMainFrame::RefreshAllDocuments()
{
    // Video documents are image documents too.
    for (wxDocument* document : GetDocumentManager()->GetDocumentsVector())
        if (auto* doc = dynamic_cast<CImageDocument*>(document))
            doc->SubmitRecalculateAll();
}
