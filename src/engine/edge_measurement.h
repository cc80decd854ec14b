#pragma once

#include <cstdint>

class CChromaticData;
struct EdgeNoiseData;

// Measures the slanted edge in the w x h rectangle at (x, y) of an RGB image (3 bytes per
// pixel, R G B, 3 * width bytes per row; the rectangle must lie inside the image).
// Returns a new record with the computed curves, owned by the caller, or null when the
// rectangle holds no usable edge. Orientation, Overexposed and Underexposed are always
// written; Angle, EdgeStart, EdgeEnd, SD and Cut as far as the measurement gets; Noise
// only with a Residual buffer of w x h ints. Re-entrant: measurements may run in several
// threads at once while the luminance weights stay unchanged.
CChromaticData* MeasureEdgeROI(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h,
                               unsigned BinCount, int RangeMin, int RangeMax, int* Residual, float* Angle,
                               double EdgeStart[2], double EdgeEnd[2], float* Cut, double* SD, EdgeNoiseData* Noise,
                               int Interpolation, bool LinearRegression, bool DFTCorrection, int EdgeDetection,
                               int DifferenceSheme, bool LSFMaxAlign, bool HammingOn, int* Orientation,
                               int* Overexposed, int* Underexposed, int QualityThreshold, unsigned MaxCut,
                               double AngleMin, double AngleMax, double HammingR, double Gamma, double MaxSD,
                               double Desharp);
