#pragma once

namespace testsupport
{

// sin(pi x) / (pi x), 1 at x = 0.
double Sinc(double x);

// The measurement's own model of a clean edge's MTF at f cycles per pixel: the drawn blur
// (Gaussian of sigma pixels) and pixel aperture, the chosen ESF construction (interpolation
// 0 or binning) at the edge angle in radians, the loss of the finite difference (0 two-point,
// else three-point) over bins of 40 / n pixels, and the correction table, which is a function
// of the bin count n only.
double ModelMTF(double f, double sigma, double angle, int interpolation, int difference, bool corrected, unsigned n);

// Frequency below 0.5 cycles per pixel where ModelMTF falls to the level (0..1).
double ModelCrossing(double level, double sigma, double angle, int interpolation, int difference, bool corrected,
                     unsigned n);

} // namespace testsupport
