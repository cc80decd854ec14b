#pragma once

#include <vector>

// Packed 0xRRGGBB pixels for hand-made test blocks.
inline int Packed(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
inline int Grey(int v) { return Packed(v, v, v); }

inline std::vector<int> GreyRow(std::initializer_list<int> values)
{
    std::vector<int> row;
    for (int v : values)
        row.push_back(Grey(v));
    return row;
}
