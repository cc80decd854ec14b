#pragma once

#include "document/roi_data.h"
#include "document/roi_measurement.h"
#include "engine/measurement_parameters.h"

#include <wx/gdicmn.h>

#include <memory>
#include <optional>
#include <vector>

class CExifData;
class IProgress;

// Measures the rectangles in parallel with parameters (the luminance weights set beforehand)
// and gives a record for each, in the order of rects; none for a rectangle that does not
// measure. progress (may be null) hears, after each group of rectangles, how many are done.
std::vector<std::optional<ROIData>> MeasureROIRects(const ImagePixels& image, const std::vector<wxRect>& rects,
                                                    const MeasurementParameters& parameters,
                                                    const std::shared_ptr<const CExifData>& exif,
                                                    IProgress* progress);

// The records that are there, in their order.
std::vector<ROIData> MeasuredOnly(std::vector<std::optional<ROIData>> records);
