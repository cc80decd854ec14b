#pragma once

#include "engine/edge_noise_data.h"
#include "engine/measurement_parameters.h"

#include <cstdint>
#include <memory>

class CChromaticData;

// What a measurement finds out about the edge besides its curves. The names are those of
// MeasureEdgeROI's outputs.
struct MeasuredEdge
{
    float Angle = 0.0f;               // edge angle, radians
    double EdgeStart[2] = {0.0, 0.0}; // end points of the fitted edge, block coordinates (x, y)
    double EdgeEnd[2] = {0.0, 0.0};
    float Cut = 0.0f;                 // percentage of ESF samples that were not available
    double SD = 0.0;                  // RMS residual of the edge line fit, pixels
    EdgeNoiseData Noise{};            // noise statistics, only with a residual buffer
    int Orientation = 0;              // side of the light half: 0 right, 1 bottom, 2 left, 3 top
    int Overexposed = 0;              // block pixels whose luminance byte is 255
    int Underexposed = 0;             // block pixels whose luminance byte is 0
};

// Measures the slanted edge in the w x h rectangle at (x, y) of an RGB image (3 bytes per
// pixel, R G B, 3 * width bytes per row; the rectangle must lie inside the image).
// Returns the computed curves, or null when the rectangle holds no usable edge within the
// limits of parameters. Orientation, Overexposed and Underexposed are always written;
// Angle, EdgeStart, EdgeEnd, SD and Cut as far as the measurement gets; Noise only with a
// Residual buffer of w x h ints. Re-entrant: measurements may run in several threads at
// once while the luminance weights stay unchanged.
std::unique_ptr<CChromaticData> MeasureEdgeROI(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h,
                                               const MeasurementParameters& parameters, int* Residual,
                                               MeasuredEdge& edge);

// The same with every parameter and output on its own; the record is new and the caller's.
CChromaticData* MeasureEdgeROI(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h,
                               unsigned BinCount, int RangeMin, int RangeMax, int* Residual, float* Angle,
                               double EdgeStart[2], double EdgeEnd[2], float* Cut, double* SD, EdgeNoiseData* Noise,
                               int Interpolation, bool LinearRegression, bool DFTCorrection, int EdgeDetection,
                               int DifferenceSheme, bool LSFMaxAlign, bool HammingOn, int* Orientation,
                               int* Overexposed, int* Underexposed, int QualityThreshold, unsigned MaxCut,
                               double AngleMin, double AngleMax, double HammingR, double Gamma, double MaxSD,
                               double Desharp);
