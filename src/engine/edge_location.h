#pragma once

#include "engine/edge_row.h"

#include <vector>

// The fitted edge: position = slope * row + intercept, with the RMS residual of the fit.
struct EdgeLine
{
    double slope = 0.0;
    double intercept = 0.0;
    double residual = 0.0;
};

// Locates the edge in every row of a block of `height` rows of `width` packed pixels,
// dark side left, by EdgeDetection (0 centroid, 1 intensity, 2 centroid under a Hamming
// window) and fits a line through the positions. False when a row gives no position or
// the block has fewer than two rows; `rows` then holds no usable positions.
bool LocateEdgeLine(const int* pixels, unsigned width, unsigned height, int EdgeDetection,
                    std::vector<EdgeRow>* rows, EdgeLine* line);
