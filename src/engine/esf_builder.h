#pragma once

#include <memory>

class CChromaticData;
struct EdgeNoiseData;

// Locates the edge in a block of m rows of n packed pixels, turned dark side left, checks
// its angle and builds the raw ESF of a new record (the curves are not yet computed).
// Angle, EdgeStart, EdgeEnd and SD are written once the edge is located, Cut once the ESF
// is complete. With a residual buffer of n x m ints it also writes the residual image and
// the noise statistics. Null when the block has no usable edge.
std::unique_ptr<CChromaticData> BuildESF(const int* pixels, unsigned n, unsigned m, unsigned BinCount, int RangeMin,
                                         int RangeMax, int* Residual, float* Angle, double EdgeStart[2],
                                         double EdgeEnd[2], float* Cut, double* SD, EdgeNoiseData* Noise,
                                         int Interpolation, bool LinearRegression, int EdgeDetection,
                                         bool LSFMaxAlign, double AngleMin, double AngleMax);
