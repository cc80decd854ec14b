// The commands on the ROIs of the active image document.
#include "app/frame/main_frame.h"

#include "app/frame/roi_navigation.h"
#include "document/document_change.h"
#include "document/image_document.h"

void CMainFrame::OnAutoDetectROI(wxCommandEvent&)
{
    if (CImageDocument* doc = GetActiveImageDocumentToChange())
        doc->SubmitAutoDetect();
}

void CMainFrame::OnNextROI(wxCommandEvent&)
{
    if (CImageDocument* doc = GetActiveImageDocumentToChange())
        doc->NavigateNext();
}

void CMainFrame::OnPreviousROI(wxCommandEvent&)
{
    CImageDocument* doc = GetActiveImageDocumentToChange();
    if (!doc || doc->GetROINumber() == 0)
        return;
    doc->SetCurrentROI(PreviousROIIndex(doc->GetCurrentROIIndex(), doc->GetROINumber()));
    // Only the current ROI changed, as with "Navigate next": the views keep their zoom.
    doc->NotifyChange(CDocumentChange::CurrentROI);
}

void CMainFrame::OnDeleteROI(wxCommandEvent&)
{
    if (CImageDocument* doc = GetActiveImageDocumentToChange())
        doc->SubmitDelCurrent();
}

void CMainFrame::OnShowBestMTF50(wxCommandEvent&)
{
    if (CImageDocument* doc = GetActiveImageDocumentToChange())
        doc->ShowBestMTF50();
}

void CMainFrame::OnShowWorstMTF50(wxCommandEvent&)
{
    if (CImageDocument* doc = GetActiveImageDocumentToChange())
        doc->ShowWorstMTF50();
}

// The panes and plots notice the switch when they next compare the document with what they show.
void CMainFrame::OnShowMeanData(wxCommandEvent&)
{
    CImageDocument::m_use_mean_data = !CImageDocument::m_use_mean_data;
}
