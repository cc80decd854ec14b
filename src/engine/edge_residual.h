#pragma once

#include "engine/edge_row.h"

#include <vector>

class CChromaticData;

// Writes, for every pixel of the located rows, its difference from the record's raw ESF at
// the pixel's distance from the edge, offset by 128 and wrapped to a byte per channel,
// packed 0xRRGGBB at row * width + pixel. False when the block has a single row or no
// pixel lies more than 10 pixels from the edge on one of the sides.
bool WriteEdgeResidual(const std::vector<EdgeRow>& rows, const CChromaticData& record, int* residual);
