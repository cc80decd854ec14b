#pragma once

#include "support/synthetic_edge.h"

namespace testsupport
{

// The image sharpened as an unsharp mask does it: each byte v becomes v + amount x (v - b),
// b the image blurred by a Gaussian of sigma `radius` pixels (rows and columns apart, the
// border pixels repeated), rounded to the nearest byte and clipped to 0..255. The lobes it
// puts beside an edge are those of in-camera sharpening.
RGBImage UnsharpMask(const RGBImage& image, double radius, double amount);

} // namespace testsupport
