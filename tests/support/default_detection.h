#pragma once

#include "engine/progress.h"
#include "engine/roi_box.h"
#include "engine/window_measurement.h"
#include "support/synthetic_edge.h"

#include <vector>

namespace testsupport
{

// Where the detector searches: its distance range and orientation mask, by default the
// whole image and every edge.
struct SearchArea
{
    double MinDist = 0.0;
    double MaxDist = 1.0;
    int EdgeOrient = 15;
};

// What the document hands the detector with every calculation setting at its default
// and the default angle tolerance of 2 degrees around 5.
WindowMeasurement DefaultWindowMeasurement();

// DetectROIs on an image, each parameter from the two sets.
std::vector<ROIBox> DetectOnImage(const RGBImage& image, const SearchArea& area, const WindowMeasurement& settings,
                                  IProgress* progress);

} // namespace testsupport
