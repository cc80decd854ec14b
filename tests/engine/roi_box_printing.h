#pragma once

#include "engine/roi_box.h"

#include <ostream>

// How a failing assertion shows a rectangle.
inline void PrintTo(const ROIBox& box, std::ostream* os)
{
    *os << "{" << box.x0 << ", " << box.y0 << ", " << box.x1 << ", " << box.y1 << "}";
}
