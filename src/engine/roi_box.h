#pragma once

// A rectangle in image pixels: left column and top row inclusive, right column and
// bottom row exclusive.
struct ROIBox
{
    int x0;
    int y0;
    int x1;
    int y1;
};

inline bool operator==(const ROIBox& a, const ROIBox& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
