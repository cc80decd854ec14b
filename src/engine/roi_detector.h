#pragma once

#include "engine/progress.h"
#include "engine/roi_box.h"

#include <cstdint>
#include <vector>

// Finds the rectangles of a chart image that hold a straight dark-to-light edge tilted
// by an angle between MinAngle and MaxAngle degrees, and appends them to out: first the
// runs along horizontal edges by row, then those along vertical edges by column.
// data: RGB bytes, rows top to bottom. MinDist and MaxDist bound the search as fractions
// of the half diagonal from the image centre; EdgeOrient picks the edges by the side
// facing the centre (1 and 2 horizontal with the light or dark side, 4 and 8 vertical).
// The other parameters go to each window's edge measurement. progress may be null.
void DetectROIs(const uint8_t* data, int width, int height, double MinDist, double MaxDist, int EdgeOrient,
                double MinAngle, double MaxAngle, int BinCount, int RangeMin, int RangeMax, int Interpolation,
                bool LinearRegression, bool DFTCorrection, int EdgeDetection, int DifferenceSheme, bool LSFMaxAlign,
                bool HammingOn, double HammingR, double Gamma, std::vector<ROIBox>& out, IProgress* progress);
