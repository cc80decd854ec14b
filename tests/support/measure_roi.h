#pragma once

#include "engine/chromatic_data.h"
#include "engine/edge_noise_data.h"
#include "support/synthetic_edge.h"

#include <memory>

namespace testsupport
{

// Everything MeasureEdgeROI takes besides the image and the rectangle. The defaults are the
// default calculation settings with the manual measurement's fixed values.
struct MeasureSettings
{
    unsigned bins = 400; // Subsampling 10 x 40
    int range_min = -20;
    int range_max = 20;
    bool residual = true;
    int interpolation = 0;
    bool linear_regression = true;
    bool dft_correction = true;
    int edge_detection = 1;
    int difference = 1;
    bool lsf_max_align = true;
    bool hamming = true;
    int quality_threshold = 50;
    unsigned max_cut = 80;
    double angle_min = 0.0;
    double angle_max = 20.0;
    double hamming_r = 40.0;
    double gamma = 1.0;
    double max_sd = 1.0;
    double desharp = 0.0;
    long color_conversion = 1; // Rec. 709
};

// The automatic detector's fixed values for a 56 x 56 window, with the default angle
// tolerance of 2 degrees around 5.
MeasureSettings DetectorSettings();

struct Measurement
{
    std::unique_ptr<CChromaticData> curves;
    float angle = 0.0f;
    double edge_start[2] = {0.0, 0.0};
    double edge_end[2] = {0.0, 0.0};
    float cut = 0.0f;
    double sd = 0.0;
    EdgeNoiseData noise{};
    int orientation = -1;
    int overexposed = -1;
    int underexposed = -1;
};

// Measures the w x h rectangle at (x, y); sets the luminance weights first unless
// set_weights is false (measurements running in parallel share them).
Measurement MeasureROI(const RGBImage& image, int x, int y, unsigned w, unsigned h,
                       const MeasureSettings& settings = MeasureSettings{}, bool set_weights = true);

} // namespace testsupport
