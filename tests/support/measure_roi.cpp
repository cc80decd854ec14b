/*
 * Wraps the engine's edge measurement for tests, building settings from the engine defaults and
 * preparing the luminance weights and a residual buffer sized to the rectangle.
 */
#include "support/measure_roi.h"

#include "engine/luminance.h"
#include "engine/window_measurement.h"

#include <vector>

namespace testsupport
{

MeasureSettings DetectorSettings()
{
    MeasureSettings s;
    // Only the MeasurementParameters base is overwritten, with bounds of 5 - 2 and 5 + 2;
    // color_conversion keeps its default.
    static_cast<MeasurementParameters&>(s) = WindowParameters(MeasurementParameters{}, 5.0 - 2.0, 5.0 + 2.0);
    s.residual = false;
    return s;
}

Measurement MeasureROI(const RGBImage& image, int x, int y, unsigned w, unsigned h, const MeasureSettings& s,
                       bool set_weights)
{
    if (set_weights)
        SetLumaWeights(s.color_conversion);
    // The buffer is empty when no residual is asked for, and the engine then gets nullptr instead
    // of data().
    std::vector<int> residual(s.residual ? static_cast<size_t>(w) * h : 0);
    Measurement m;
    m.Orientation = m.Overexposed = m.Underexposed = -1;
    m.curves = MeasureEdgeROI(image.data(), image.width, x, y, w, h, s, s.residual ? residual.data() : nullptr, m);
    return m;
}

} // namespace testsupport
