/*
 * Builds MTF field curves from measured ROIs: each ROI becomes one point, its relative distance
 * from the image centre against its per-channel MTF in one frequency bin. BuildFieldCurves turns
 * 10 and 30 cycles per millimetre into cycles per pixel with the document's sensor width. It then
 * fills six curves through one template that differs only in which edges it takes.
 */
#include "document/field_curve_builder.h"

#include "document/image_document.h"
#include "engine/color_convert.h"
#include "engine/frequency_bin.h"

namespace
{

// Clears the curve first, so repeated calls never pile up points; take sees each ROI's edge
// record, which is dereferenced and so must not be null.
template <class Take>
void FillFieldCurveWhere(const std::vector<ROIData>& rois, CFieldCurve& curve, double frequency, Take take)
{
    curve.m_points.clear();
    for (const ROIData& roi : rois)
        if (take(*roi.mp_edge))
            curve.m_points.push_back(MakeFieldCurvePoint(roi, frequency));
    curve.Calculate();
}

} // namespace

FieldCurvePoint MakeFieldCurvePoint(const ROIData& roi, double frequency)
{
    const CChromaticData& curves = *roi.mp_chromatic;
    // The bin is found with this ROI's own bin count.
    const RGBTriple& mtf = curves.m_mtf[FrequencyBin(frequency, curves.m_count)];
    FieldCurvePoint point;
    point.m_distance = roi.mp_edge->m_center_dist_rel;
    point.m_mtf = {g_icolor_r.FromTriple(&mtf), g_icolor_g.FromTriple(&mtf), g_icolor_b.FromTriple(&mtf)};
    return point;
}

void FillFieldCurve(const std::vector<ROIData>& rois, CFieldCurve& curve, double frequency)
{
    FillFieldCurveWhere(rois, curve, frequency, [](const EdgeGlobalData&) { return true; });
}

void FillFieldCurveHorizontalEdges(const std::vector<ROIData>& rois, CFieldCurve& curve, double frequency)
{
    FillFieldCurveWhere(rois, curve, frequency, [](const EdgeGlobalData& edge) { return !edge.m_vertical_edge; });
}

void FillFieldCurveVerticalEdges(const std::vector<ROIData>& rois, CFieldCurve& curve, double frequency)
{
    FillFieldCurveWhere(rois, curve, frequency, [](const EdgeGlobalData& edge) { return edge.m_vertical_edge; });
}

void BuildFieldCurves(const CImageDocument& document, const std::vector<ROIData>& rois, CFieldCurve* curve10,
                      CFieldCurve* curve10_h, CFieldCurve* curve10_v, CFieldCurve* curve30, CFieldCurve* curve30_h,
                      CFieldCurve* curve30_v)
{
    if (rois.empty())
    {
        // Every curve pointer is dereferenced here and below, so none may be null.
        for (CFieldCurve* curve : {curve10, curve10_h, curve10_v, curve30, curve30_h, curve30_v})
            FillFieldCurve(rois, *curve, 0.0); // no points: emptied
        return;
    }
    // The first ROI's image width stands for all of them. Example: 36 mm over 6000 px gives 0.006
    // mm per pixel, so f10 is 0.06 and f30 0.18 cycles per pixel.
    const double pitch = document.GetSensorWidth() / rois.front().mp_edge->m_image_width; // mm per pixel
    const double f10 = 10 * pitch;
    const double f30 = 30 * pitch;
    FillFieldCurve(rois, *curve10, f10);
    FillFieldCurveHorizontalEdges(rois, *curve10_h, f10);
    FillFieldCurveVerticalEdges(rois, *curve10_v, f10);
    FillFieldCurve(rois, *curve30, f30);
    FillFieldCurveHorizontalEdges(rois, *curve30_h, f30);
    FillFieldCurveVerticalEdges(rois, *curve30_v, f30);
}
