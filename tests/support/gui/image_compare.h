#pragma once

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/image.h>

namespace testsupport
{

// Success when both images have the same size and no channel of any pixel differs by more
// than tolerance; otherwise says how many pixels differ and where the first one is.
testing::AssertionResult ImagesMatch(const wxImage& actual, const wxImage& expected, int tolerance);

// Success when pixel (x, y) lies in the image and each of its channels is within tolerance
// of expected; otherwise says what the pixel holds.
testing::AssertionResult PixelIs(const wxImage& image, int x, int y, const wxColour& expected, int tolerance = 0);

} // namespace testsupport
