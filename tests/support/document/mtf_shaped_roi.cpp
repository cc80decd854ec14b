/*
 * Builds a ROI whose chromatic record has the given four-bin MTF, alongside an empty global record
 * and default noise record.
 */
#include "support/document/mtf_shaped_roi.h"

#include <memory>

ROIData ROIWithMTF(double a, const wxRect& rect)
{
    auto c = std::make_unique<CChromaticData>(4, -2, 2);
    c->m_mtf = {{1, 1, 1}, {a, a, a}, {0, 0, 0}, {0, 0, 0}};
    ROIData roi;
    roi.SetMeasurement(rect, std::move(c), std::make_unique<EdgeGlobalData>(), EdgeNoiseData{}, nullptr);
    return roi;
}
