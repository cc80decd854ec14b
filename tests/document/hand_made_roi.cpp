/*
 * Builds a ROI record from curves whose MTF50 and rise figures can be worked out by hand.
 * HandMadeROI passes those curves, a copy of the edge record and the EXIF pointer to
 * SetMeasurement.
 */
#include "hand_made_roi.h"

#include <algorithm>

namespace
{

double Within01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

std::unique_ptr<CChromaticData> HandMadeCurves()
{
    auto c = std::make_unique<CChromaticData>(400, -20, 20);
    for (unsigned k = 0; k < 400; ++k)
    {
        // With k = 200, R is 0.5 and G is 0; B is clamped to 0 from bin 100 onward.
        c->m_mtf[k] = {Within01(1 - k / 400.0), Within01(1 - k / 200.0), Within01(1 - k / 100.0)};
        const double x = -20 + 0.1 * k;
        c->m_esf[k] = {Within01(0.5 + x / 8), Within01(0.5 + x / 4), Within01(0.5 + x / 2)};
    }
    c->m_mtf[0].g = 0.8;
    c->m_mtf[39].g = 0.7351;
    c->m_mtf[40].g = 0.9;
    c->m_mtf_peak = {1, 0.995, 1};
    c->m_mtf_peak_y = 1;
    return c;
}

ROIData HandMadeROI(const EdgeGlobalData& edge, std::shared_ptr<const CExifData> exif)
{
    ROIData roi;
    // The edge's sides are inclusive, so left 10 and right 19 give a width of 10.
    roi.SetMeasurement(wxRect(edge.m_left, edge.m_top, edge.m_right - edge.m_left + 1, edge.m_bottom - edge.m_top + 1),
                       HandMadeCurves(), std::make_unique<EdgeGlobalData>(edge), EdgeNoiseData{}, std::move(exif));
    return roi;
}
