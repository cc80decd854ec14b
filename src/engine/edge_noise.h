#pragma once

#include "engine/edge_row.h"

#include <vector>

struct EdgeNoiseData;

// Noise statistics of both sides of the located edge from every 2 x 2 pixel block whose
// four pixels all lie more than 10 pixels from the edge. False, leaving `noise` as it
// was, when no such block lies on one of the sides.
bool ComputeEdgeNoise(const std::vector<EdgeRow>& rows, EdgeNoiseData* noise);
