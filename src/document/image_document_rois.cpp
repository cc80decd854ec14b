/*
 * Keeps the ROI list, the current index and the cut-out image of the current rectangle. Edits
 * insert, erase or replace ROIs, then report through SummaryChanged, keep m_cur_ROI inside the
 * list, and cut the new current rectangle through SetEdgeImage. SetEdgeImage skips the cut when
 * the rectangle equals m_edge_rect. Between BeginROIBatch and EndROIBatch, summary recalculation
 * and view notifications are held. Batches nest, and only the outermost EndROIBatch recalculates
 * once and sends all held changes together, so each Begin needs its End.
 */
#include "document/image_document.h"

#include "document/document_change.h"
#include "document/field_curve_builder.h"

#include <wx/log.h>

#include <cstdint>
#include <utility>

// This reads the list item even in mean mode, and an empty list gives an empty rectangle.
wxRect CImageDocument::GetCurrentROIRect() const
{
    if (m_ROI_array.empty())
        return wxRect();
    return m_ROI_array[m_cur_ROI].m_rect;
}

const ROIData& CImageDocument::GetCurrentROI() const
{
    // A static empty ROI lets callers get a reference even when the list is empty.
    static const ROIData no_roi;
    if (m_ROI_array.empty())
        return no_roi;
    // Mean mode is honoured only while the list has at least one ROI.
    if (m_use_mean_data)
        return m_mean_ROI;
    return m_ROI_array[m_cur_ROI];
}

std::shared_ptr<const CChromaticData> CImageDocument::GetCurrentCurves() const
{
    return GetCurrentROI().mp_chromatic;
}

void CImageDocument::SetImage(std::unique_ptr<wxImage> image)
{
    mp_image = std::move(image);
    if (m_ROI_array.empty())
        return;
    // The rectangle may be the same, with other pixels under it: force the cut.
    m_edge_rect = wxRect();
    SetEdgeImage(GetCurrentROIRect());
}

void CImageDocument::NavigateNext()
{
    if (m_ROI_array.empty())
        return;
    // Wraps around: with 3 ROIs, index 2 moves to 0.
    SetCurrentROI((m_cur_ROI + 1) % GetROINumber());
    NotifyChange(CDocumentChange::CurrentROI);
}

void CImageDocument::SetCurrentROI(int index)
{
    if (m_ROI_array.empty())
        return;
    // Any index is accepted: with 3 ROIs, 7 or -1 is pulled back to 2, the last.
    m_cur_ROI = index;
    KeepCurrentROIInList();
    SetEdgeImage(m_ROI_array[m_cur_ROI].m_rect);
}

// Returns true only when the index had to be moved.
bool CImageDocument::KeepCurrentROIInList()
{
    // Compared as unsigned, -1 lies outside the list too.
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
    // An unchanged rectangle counts as success without a new cut.
    if (r == m_edge_rect)
        return true;
    mp_ROI_image = mp_image->GetSubImage(r);
    wxLogDebug("SetEdgeImage (%d, %d, %d, %d)", r.x, r.y, r.width, r.height);
    m_edge_rect = r;
    return true;
}

void CImageDocument::AddROI(const ROIData& roi)
{
    InsertROIAt(GetROINumber(), roi);
}

void CImageDocument::InsertROIAt(int index, const ROIData& roi)
{
    // An index equal to the count appends. Any index outside 0 to count is ignored with no notice.
    if (index < 0 || index > GetROINumber())
        return;
    m_ROI_array.insert(m_ROI_array.begin() + index, roi);
    SummaryChanged();
    // The new ROI becomes the current one.
    m_cur_ROI = index;
    SetEdgeImage(roi.m_rect);
}

bool CImageDocument::EraseROIAt(int index)
{
    if (index < 0 || index >= GetROINumber())
        return false;
    m_ROI_array.erase(m_ROI_array.begin() + index);
    SummaryChanged();
    // True when the erase pushed the current index past the end: with 3 ROIs and the current at 2,
    // erasing any ROI moves it to 1. Emptying the list returns false.
    return KeepCurrentROIInList();
}

void CImageDocument::EraseAllROIs()
{
    m_ROI_array.clear();
    // Unlike the other edits, this does not go through SummaryChanged. The revision and the field
    // curves change at once, even inside a batch, and the mean ROI is left as it was.
    ++m_summary_revision;
    BuildFieldCurves(*this, m_ROI_array, &m_field_curve10, &m_field_curve10_h, &m_field_curve10_v, &m_field_curve30,
                     &m_field_curve30_h, &m_field_curve30_v);
}

void CImageDocument::SetROIArray(const std::vector<ROIData>& list)
{
    // An empty list is ignored; EraseAllROIs is the way to clear the list.
    if (list.empty())
        return;
    m_ROI_array = list;
    SummaryChanged();
    KeepCurrentROIInList();
    SetEdgeImage(m_ROI_array[m_cur_ROI].m_rect);
}

void CImageDocument::SummaryChanged()
{
    // Inside a batch, the recalculation is only flagged, and EndROIBatch does it once.
    if (m_batch_depth > 0)
        m_summary_stale = true;
    else
        RecalcSummary();
}

void CImageDocument::NotifyChange(unsigned what)
{
    if (m_batch_depth > 0)
    {
        // Change bits are OR-ed, so several edits in a batch reach the views as one notification.
        m_held_changes |= what;
        return;
    }
    CDocumentChange change(what);
    UpdateAllViews(nullptr, &change);
}

void CImageDocument::BeginROIBatch()
{
    ++m_batch_depth;
}

void CImageDocument::EndROIBatch()
{
    // An End without a matching Begin is ignored, and inner Ends only lower the depth.
    if (m_batch_depth == 0 || --m_batch_depth > 0)
        return;
    if (m_summary_stale)
    {
        m_summary_stale = false;
        RecalcSummary();
    }
    if (m_held_changes)
        NotifyChange(std::exchange(m_held_changes, 0u));
}
