#pragma once

#include "engine/measurement_parameters.h"
#include "engine/progress.h"
#include "engine/roi_box.h"
#include "engine/roi_detector.h"
#include "support/synthetic_edge.h"

#include <vector>

namespace testsupport
{

// DetectROIs on an image, by default with every auto-ROI and calculation setting at its
// default, as the document hands them to the detector.
std::vector<ROIBox> DetectOnImage(const RGBImage& image, const ROISearch& search = ROISearch{},
                                  const MeasurementParameters& parameters = MeasurementParameters{},
                                  IProgress* progress = nullptr);

} // namespace testsupport
