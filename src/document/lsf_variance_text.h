#pragma once

#include <string>

// The line of the LSF's variance about its centroid (square pixels) and of its square root,
// the sigma, in pixels and in millimetres at pitch millimetres per pixel:
// "LSF variance:1.21 (sigma=1.10 pix, 0.011 mm)". The variance is a signed moment: the negative
// lobes of a sharpened edge can make it 0 or less, and then the sigma has no value:
// "LSF variance:-2.49 (sigma=n/a)".
std::string LSFVarianceText(double variance, double pitch);
