#pragma once

#include "engine/field_curve.h"

#include <vector>

class CImageDocument;
class ROIData;

// The point of one ROI at frequency (cycles per pixel): the MTF bin of the frequency on the
// scale n - 1, not interpolated.
FieldCurvePoint MakeFieldCurvePoint(const ROIData& roi, double frequency);

// Replace the curve's points by one point per ROI, in list order (all of them, or only those
// with a horizontal or a vertical edge), then Calculate.
void FillFieldCurve(const std::vector<ROIData>& rois, CFieldCurve& curve, double frequency);
void FillFieldCurveHorizontalEdges(const std::vector<ROIData>& rois, CFieldCurve& curve, double frequency);
void FillFieldCurveVerticalEdges(const std::vector<ROIData>& rois, CFieldCurve& curve, double frequency);

// Fills the six curves at 10 and 30 cycles per millimetre of the document's sensor, each
// over all ROIs, the horizontal edges and the vertical edges. A curve without points is
// empty; with no ROIs all six are.
void BuildFieldCurves(const CImageDocument& document, const std::vector<ROIData>& rois, CFieldCurve* curve10,
                      CFieldCurve* curve10_h, CFieldCurve* curve10_v, CFieldCurve* curve30, CFieldCurve* curve30_h,
                      CFieldCurve* curve30_v);
