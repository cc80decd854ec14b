/*
 * Fills a ROI record from one measurement and lists the rectangles of a set of records.
 */
#include "document/roi_data.h"

void ROIData::SetMeasurement(const wxRect& rect, std::unique_ptr<CChromaticData> curves,
                             std::unique_ptr<EdgeGlobalData> edge, const EdgeNoiseData& noise,
                             std::shared_ptr<const CExifData> exif)
{
    m_rect = rect;
    // The objects become shared here, so copies of the record share them from then on.
    mp_chromatic = std::move(curves);
    mp_edge = std::move(edge);
    m_noise = noise;
    mp_exif = std::move(exif);
}

std::vector<wxRect> ROIRects(const std::vector<ROIData>& rois)
{
    std::vector<wxRect> rects;
    rects.reserve(rois.size());
    for (const ROIData& roi : rois)
        rects.push_back(roi.m_rect);
    return rects;
}
