/*
 * Undoable ROI-list commands for the toolkit's command processor: each keeps copies of the lists
 * or rectangles it needs, applies them in Do and reverses them in Undo, and both paths end in
 * Finish, which marks the document modified and tells the views that the ROI list and the current
 * ROI changed. Each command expects the document's list to be as it was when the command ran last,
 * which the processor's strict undo and redo order keeps.
 */
#include "document/commands.h"

#include "document/document_change.h"
#include "document/image_document.h"

// The true flag tells wxCommand that the command can be undone.
CDocCommand::CDocCommand(CImageDocument* doc, const wxString& name) : wxCommand(true, name), mp_doc(doc) {}

void CDocCommand::RestoreList(const std::vector<ROIData>& list)
{
    // A saved non-empty list is installed whole; an empty one means the document had no ROIs, so
    // the list is cleared and its summary recomputed.
    if (!list.empty())
    {
        mp_doc->SetROIArray(list);
        return;
    }
    mp_doc->EraseAllROIs();
    mp_doc->RecalcSummary();
}

bool CDocCommand::Finish()
{
    mp_doc->Modify(true);
    mp_doc->NotifyChange(CDocumentChange::ROIList | CDocumentChange::CurrentROI);
    return true;
}

CROICommand::CROICommand(CImageDocument* doc, const wxString& name, const ROIData& old_rect,
                         const ROIData& new_rect, int num)
    : CDocCommand(doc, name), m_old_rect(old_rect), m_new_rect(new_rect), m_num(num)
{
}

bool CROICommand::Do()
{
    if (m_old_rect.IsEmpty())
    {
        // Adding: the new ROI is appended, so its index must equal the count before the add.
        wxASSERT(mp_doc->GetROINumber() == m_num && !m_new_rect.IsEmpty());
        mp_doc->AddROI(m_new_rect);
    }
    else
    {
        wxASSERT(mp_doc->GetROINumber() > m_num && !m_old_rect.IsEmpty());
        mp_doc->EraseROIAt(m_num);
    }
    return Finish();
}

bool CROICommand::Undo()
{
    if (m_old_rect.IsEmpty())
    {
        wxASSERT(mp_doc->GetROINumber() == m_num + 1 && !m_new_rect.IsEmpty());
        // Undoing an add takes the last ROI away; only when the current one went with it
        // is another one's sub-image cut.
        if (mp_doc->EraseROIAt(mp_doc->GetROINumber() - 1))
            mp_doc->SetEdgeImage(mp_doc->GetCurrentROIRect());
    }
    else
    {
        wxASSERT(mp_doc->GetROINumber() >= m_num && !m_old_rect.IsEmpty());
        // The deleted ROI goes back at its old index, and the ROIs after it move up one, as before
        // the delete.
        mp_doc->InsertROIAt(m_num, m_old_rect);
    }
    return Finish();
}

CEraseAllAndSetCommand::CEraseAllAndSetCommand(CImageDocument* doc, const wxString& name,
                                               const std::vector<ROIData>& old_array, const ROIData& new_rect)
    : CDocCommand(doc, name), m_old_array(old_array), m_new_rect(new_rect)
{
}

bool CEraseAllAndSetCommand::Do()
{
    mp_doc->EraseAllROIs();
    mp_doc->AddROI(m_new_rect); // the one ROI becomes current
    return Finish();
}

bool CEraseAllAndSetCommand::Undo()
{
    RestoreList(m_old_array);
    return Finish();
}

CSetNewROIArrayCommand::CSetNewROIArrayCommand(CImageDocument* doc, const wxString& name,
                                               const std::vector<ROIData>& old_array,
                                               const std::vector<ROIData>& new_array)
    : CDocCommand(doc, name), m_old_array(old_array), m_new_array(new_array)
{
}

bool CSetNewROIArrayCommand::Do()
{
    mp_doc->SetROIArray(m_new_array);
    // The last ROI of the new list becomes current, for example index 2 for a list of three.
    mp_doc->SetCurrentROI(mp_doc->GetROINumber() - 1); // nothing without ROIs
    return Finish();
}

bool CSetNewROIArrayCommand::Undo()
{
    RestoreList(m_old_array);
    return Finish();
}

CEraseAllCommand::CEraseAllCommand(CImageDocument* doc, const wxString& name, const std::vector<ROIData>& old_array)
    : CDocCommand(doc, name), m_old_array(old_array)
{
}

bool CEraseAllCommand::Do()
{
    mp_doc->EraseAllROIs();
    return Finish();
}

bool CEraseAllCommand::Undo()
{
    RestoreList(m_old_array);
    return Finish();
}
