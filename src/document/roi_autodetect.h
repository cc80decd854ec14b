#pragma once

#include "document/roi_data.h"
#include "engine/measurement_parameters.h"
#include "engine/roi_box.h"

#include <wx/image.h>

#include <memory>
#include <vector>

class CExifData;
class IProgress;

// Finds every edge of a chart image with the automatic detector and the auto-ROI settings,
// measures each found rectangle and appends the records that measure to found, sorted by
// their top. progress (may be null) hears the detector's steps and a last line with the count.
void DetectAndMeasureROIs(const wxImage& image, std::vector<ROIData>& found, double desharp,
                          std::shared_ptr<const CExifData> exif, IProgress* progress);

// The automatic detector's rectangles of an image with the auto-ROI settings and the
// calculation settings of parameters; none for an invalid image. progress may be null.
std::vector<ROIBox> DetectROIBoxes(const wxImage& image, const MeasurementParameters& parameters,
                                   IProgress* progress);

// Measures the detector's rectangles with parameters in parallel; a rectangle that does not
// measure is left out silently. The records keep the order of the rectangles.
std::vector<ROIData> MeasureFoundROIs(const wxImage& image, const std::vector<ROIBox>& boxes,
                                      const MeasurementParameters& parameters,
                                      const std::shared_ptr<const CExifData>& exif);
