#include "support/default_detection.h"

#include "engine/roi_detector.h"
#include "support/measure_roi.h"

namespace testsupport
{

WindowMeasurement DefaultWindowMeasurement()
{
    const MeasureSettings calculation; // the calculation settings at their defaults
    WindowMeasurement settings;
    settings.BinCount = static_cast<int>(calculation.bins);
    settings.RangeMin = calculation.range_min;
    settings.RangeMax = calculation.range_max;
    settings.Interpolation = calculation.interpolation;
    settings.LinearRegression = calculation.linear_regression;
    settings.DFTCorrection = calculation.dft_correction;
    settings.EdgeDetection = calculation.edge_detection;
    settings.DifferenceSheme = calculation.difference;
    settings.LSFMaxAlign = calculation.lsf_max_align;
    settings.HammingOn = calculation.hamming;
    settings.HammingR = calculation.hamming_r;
    settings.Gamma = calculation.gamma;
    settings.MinAngle = 5.0 - 2.0; // the default tolerance of 2 degrees around 5
    settings.MaxAngle = 5.0 + 2.0;
    return settings;
}

std::vector<ROIBox> DetectOnImage(const RGBImage& image, const SearchArea& area, const WindowMeasurement& s,
                                  IProgress* progress)
{
    std::vector<ROIBox> out;
    DetectROIs(image.data(), image.width, image.height, area.MinDist, area.MaxDist, area.EdgeOrient, s.MinAngle,
               s.MaxAngle, s.BinCount, s.RangeMin, s.RangeMax, s.Interpolation, s.LinearRegression, s.DFTCorrection,
               s.EdgeDetection, s.DifferenceSheme, s.LSFMaxAlign, s.HammingOn, s.HammingR, s.Gamma, out, progress);
    return out;
}

} // namespace testsupport
