/*
 * Finds extremes over the ROI list. It gives the highest MTF peak over all channels, and the ESF's
 * highest maximum and lowest minimum. It can also jump to the ROI whose MTF50 is highest or lowest
 * in the shared channel. The jump makes that ROI current, leaves mean mode, centres the view on it
 * and notifies views of both changes.
 */
#include "document/image_document.h"

#include "document/document_change.h"
#include "document/document_host.h"

#include <algorithm>
#include <functional>

namespace
{

double MTF50(const ROIData& roi)
{
    // The frequency where the ROI's MTF falls to 0.5, measured in the channel that the read-outs
    // share.
    return roi.mp_chromatic->GetMTFFrequency(0.5, CImageDocument::m_channel);
}

// The index of the first ROI whose MTF50 no later one beats.
template <class Beats>
int FindMTF50(const std::vector<ROIData>& rois, Beats beats)
{
    // Needs a non-empty list, because front() is read at once; both callers check for this.
    int found = 0;
    double found_mtf50 = MTF50(rois.front());
    for (size_t k = 1; k < rois.size(); ++k)
    {
        const double mtf50 = MTF50(rois[k]);
        // A strict comparison keeps the earlier ROI on ties. With greater and MTF50s 0.2, 0.3,
        // 0.3, the result is index 1.
        if (beats(mtf50, found_mtf50))
        {
            found = static_cast<int>(k);
            found_mtf50 = mtf50;
        }
    }
    return found;
}

// Makes ROI index current outside mean mode and shows it 1:1, centred, in the active view.
void ShowROI(CImageDocument& doc, int index)
{
    // The ROI is made current first, so that the rectangle read next is that ROI's rectangle.
    doc.SetCurrentROI(index);
    const wxRect r = doc.GetCurrentROIRect();
    CImageDocument::m_use_mean_data = false;
    // Integer centre of the rectangle: x 10 with width 5 gives (20 + 4) / 2 = 12, the middle
    // pixel.
    GetDocumentHost().CentreActiveView(wxPoint((2 * r.x + r.width - 1) / 2, (2 * r.y + r.height - 1) / 2));
    doc.NotifyChange(CDocumentChange::CurrentROI | CDocumentChange::Settings);
}

} // namespace

double CImageDocument::GetMaxMTFPeak() const
{
    // An empty list returns this floor of -100.
    double peak = -100;
    for (const ROIData& roi : m_ROI_array)
    {
        const CChromaticData& c = *roi.mp_chromatic;
        peak = std::max({peak, c.m_mtf_peak.r, c.m_mtf_peak.g, c.m_mtf_peak.b, c.m_mtf_peak_y});
    }
    return peak;
}

double CImageDocument::GetMaxESF() const
{
    // An empty list returns -100000, and GetMinESF below returns 100000.
    double esf = -100000;
    for (const ROIData& roi : m_ROI_array)
        esf = std::max(esf, roi.mp_chromatic->m_esf_max);
    return esf;
}

double CImageDocument::GetMinESF() const
{
    double esf = 100000;
    for (const ROIData& roi : m_ROI_array)
        esf = std::min(esf, roi.mp_chromatic->m_esf_min);
    return esf;
}

void CImageDocument::ShowBestMTF50()
{
    if (!m_ROI_array.empty())
        ShowROI(*this, FindMTF50(m_ROI_array, std::greater<double>()));
}

void CImageDocument::ShowWorstMTF50()
{
    if (!m_ROI_array.empty())
        ShowROI(*this, FindMTF50(m_ROI_array, std::less<double>()));
}
