#include "support/measure_roi.h"

#include "engine/edge_measurement.h"
#include "engine/luminance.h"

#include <vector>

namespace testsupport
{

MeasureSettings DetectorSettings()
{
    MeasureSettings s;
    s.residual = false;
    s.quality_threshold = 100;
    s.max_cut = 0;
    s.angle_min = 3.0 / 57.29;
    s.angle_max = 7.0 / 57.29;
    s.max_sd = 0.2;
    return s;
}

Measurement MeasureROI(const RGBImage& image, int x, int y, unsigned w, unsigned h, const MeasureSettings& s,
                       bool set_weights)
{
    if (set_weights)
        SetLumaWeights(s.color_conversion);
    std::vector<int> residual(s.residual ? static_cast<size_t>(w) * h : 0);
    Measurement m;
    m.curves.reset(MeasureEdgeROI(image.data(), image.width, x, y, w, h, s.bins, s.range_min, s.range_max,
                                  s.residual ? residual.data() : nullptr, &m.angle, m.edge_start, m.edge_end, &m.cut,
                                  &m.sd, &m.noise, s.interpolation, s.linear_regression, s.dft_correction,
                                  s.edge_detection, s.difference, s.lsf_max_align, s.hamming, &m.orientation,
                                  &m.overexposed, &m.underexposed, s.quality_threshold, s.max_cut, s.angle_min,
                                  s.angle_max, s.hamming_r, s.gamma, s.max_sd, s.desharp));
    return m;
}

} // namespace testsupport
