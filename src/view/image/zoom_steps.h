#pragma once

#include <cstddef>

// The zoom factors of the image windows, smallest first; a zoom step is an index into them.
constexpr std::size_t kZoomStepCount = 23;
extern const double g_zoom_steps[kZoomStepCount];

// The zoom step nearest to `factor`; a tie goes to the lower step. Factors from 50 up give
// the last step, factors below the first step (zero and negatives too) the first one.
unsigned ___GetNearScaleNum(double factor);

// Limits `step` to the table, then raises it so that an image of width x height is drawn
// about 50 pixels wide and high at least (the raised factor is rounded to the nearest step,
// which may lie a little below it).
unsigned ClampZoomStep(unsigned step, int width, int height);
