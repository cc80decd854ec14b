#pragma once

#include "support/synthetic_edge.h"

#include <string>
#include <vector>

namespace testsupport
{

// An image drawn in blocks of 8 x 8 pixels, one character per block and one string per row
// of blocks: '#' black, '.' white, 'x' black on its left half and white on its right half.
// Every string must have the same length.
RGBImage MakeCellPattern(const std::vector<std::string>& rows);

} // namespace testsupport
