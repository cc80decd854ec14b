#include "document/image_document.h"

#include <wx/log.h>

#include <cstdint>

wxRect CImageDocument::GetCurrentROIRect()
{
    if (m_ROI_array.empty())
        return wxRect();
    ClampCurrentROI();
    return m_ROI_array[m_cur_ROI].m_rect;
}

const ROIData& CImageDocument::GetCurrentROI()
{
    static const ROIData no_roi;
    if (m_ROI_array.empty())
        return no_roi;
    if (m_use_mean_data)
        return m_mean_ROI;
    ClampCurrentROI();
    return m_ROI_array[m_cur_ROI];
}

std::shared_ptr<const CChromaticData> CImageDocument::GetCurrentCurves()
{
    return GetCurrentROI().mp_chromatic;
}

void CImageDocument::NavigateNext()
{
    if (m_ROI_array.empty())
        return;
    m_cur_ROI = (m_cur_ROI + 1) % GetROINumber();
    ClampCurrentROI();
    SetEdgeImage(m_ROI_array[m_cur_ROI].m_rect);
    UpdateAllViews(nullptr, nullptr);
}

bool CImageDocument::ClampCurrentROI()
{
    if (m_ROI_array.empty() || static_cast<unsigned>(m_cur_ROI) < m_ROI_array.size())
        return false;
    m_cur_ROI = GetROINumber() - 1;
    return true;
}

bool CImageDocument::SetEdgeImage(const wxRect& r)
{
    // In 64 bits: rectangles come from files and command lines, their sums may overflow.
    if (!mp_image || r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 ||
        int64_t{r.x} + r.width > mp_image->GetWidth() || int64_t{r.y} + r.height > mp_image->GetHeight())
        return false;
    if (r == m_edge_rect)
        return true;
    mp_ROI_image = mp_image->GetSubImage(r);
    wxLogDebug("SetEdgeImage (%d, %d, %d, %d)", r.x, r.y, r.width, r.height);
    m_edge_rect = r;
    return true;
}

void CImageDocument::AddROI(const ROIData& roi)
{
    m_ROI_array.push_back(roi);
    RecalcSummary();
    m_cur_ROI = GetROINumber() - 1;
    SetEdgeImage(roi.m_rect);
}

void CImageDocument::SetROIArray(const std::vector<ROIData>& list)
{
    if (list.empty())
        return;
    m_ROI_array = list;
    RecalcSummary();
    ClampCurrentROI();
    SetEdgeImage(m_ROI_array[m_cur_ROI].m_rect);
}
