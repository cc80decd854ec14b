#include "document/commands.h"

#include "document/image_document.h"

CDocCommand::CDocCommand(CImageDocument* doc, const wxString& name) : wxCommand(true, name), mp_doc(doc) {}

void CDocCommand::RestoreList(const std::vector<ROIData>& list)
{
    if (!list.empty())
    {
        mp_doc->SetROIArray(list);
        return;
    }
    mp_doc->m_ROI_array.clear();
    mp_doc->RecalcSummary();
}

bool CDocCommand::Finish()
{
    mp_doc->Modify(true);
    mp_doc->UpdateAllViews(nullptr, nullptr);
    return true;
}

CROICommand::CROICommand(CImageDocument* doc, const wxString& name, const ROIData& old_rect,
                         const ROIData& new_rect, int num)
    : CDocCommand(doc, name), m_old_rect(old_rect), m_new_rect(new_rect), m_num(num)
{
}

bool CROICommand::Do()
{
    std::vector<ROIData>& list = mp_doc->m_ROI_array;
    if (m_old_rect.IsEmpty())
    {
        wxASSERT(mp_doc->GetROINumber() == m_num && !m_new_rect.IsEmpty());
        mp_doc->AddROI(m_new_rect);
    }
    else
    {
        wxASSERT(mp_doc->GetROINumber() > m_num && !m_old_rect.IsEmpty());
        if (m_num >= 0 && m_num < mp_doc->GetROINumber())
        {
            list.erase(list.begin() + m_num);
            mp_doc->RecalcSummary(); // the readers of the current index clamp it
        }
    }
    return Finish();
}

bool CROICommand::Undo()
{
    std::vector<ROIData>& list = mp_doc->m_ROI_array;
    if (m_old_rect.IsEmpty())
    {
        wxASSERT(mp_doc->GetROINumber() == m_num + 1 && !m_new_rect.IsEmpty());
        if (!list.empty())
        {
            list.pop_back();
            mp_doc->RecalcSummary();
            if (mp_doc->ClampCurrentROI())
                mp_doc->SetEdgeImage(list[mp_doc->m_cur_ROI].m_rect);
        }
    }
    else
    {
        wxASSERT(mp_doc->GetROINumber() >= m_num && !m_old_rect.IsEmpty());
        if (m_num >= 0 && m_num <= mp_doc->GetROINumber())
        {
            list.insert(list.begin() + m_num, m_old_rect);
            mp_doc->RecalcSummary();
            mp_doc->m_cur_ROI = m_num;
            mp_doc->SetEdgeImage(m_old_rect.m_rect);
        }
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
    mp_doc->m_ROI_array.clear();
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
    if (!mp_doc->m_ROI_array.empty())
    {
        mp_doc->m_cur_ROI = mp_doc->GetROINumber() - 1;
        mp_doc->SetEdgeImage(mp_doc->m_ROI_array.back().m_rect);
    }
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
    mp_doc->m_ROI_array.clear();
    return Finish();
}

bool CEraseAllCommand::Undo()
{
    RestoreList(m_old_array);
    return Finish();
}
