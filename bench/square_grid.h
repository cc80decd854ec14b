#pragma once

#include "support/synthetic_edge.h"

// A width x height grey chart cut into across x down cells, each holding a dark square of the
// given side turned by 5 degrees about the cell's centre; the edges blurred by 1.5 pixels.
testsupport::RGBImage RenderSquareGrid(int width, int height, int across, int down, double side);
