#pragma once

#include "engine/chromatic_data.h"
#include "engine/edge_measurement.h"
#include "engine/measurement_parameters.h"
#include "support/synthetic_edge.h"

#include <memory>

namespace testsupport
{

// How a test measures: the engine's parameters (by default the default calculation settings
// with the manual measurement's limits), whether a residual buffer is given, and the
// luminance weights.
struct MeasureSettings : MeasurementParameters
{
    bool residual = true;
    long color_conversion = 1; // Rec. 709
};

// The automatic detector's way for a 56 x 56 window, with the default angle tolerance of
// 2 degrees around 5.
MeasureSettings DetectorSettings();

// The curves and the edge of one measurement. The helper starts Orientation, Overexposed and
// Underexposed at -1, so that a test sees that they were written.
struct Measurement : MeasuredEdge
{
    std::unique_ptr<CChromaticData> curves;
};

// Measures the w x h rectangle at (x, y); sets the luminance weights first unless
// set_weights is false (measurements running in parallel share them).
Measurement MeasureROI(const RGBImage& image, int x, int y, unsigned w, unsigned h,
                       const MeasureSettings& settings = MeasureSettings{}, bool set_weights = true);

} // namespace testsupport
