#pragma once

#include "support/synthetic_edge.h"

#include <string>

// The chart the bench detects on, with a line that says what it is.
struct BenchImage
{
    testsupport::RGBImage image;
    std::string description;
};

// About 60 squares tilted by 5 degrees on a 6000 x 4000 RGB chart, the size of a
// 24 megapixel camera's photograph.
BenchImage RenderDefaultChart();

// A PNG, TIFF or JPEG photograph of a chart. False, with the reason in error, when it
// cannot be read.
bool LoadChartImage(const std::string& path, BenchImage& out, std::string& error);
