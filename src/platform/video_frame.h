#pragma once

#include <cstdint>
#include <vector>

// One video frame as a plain picture: rows top-down, three bytes per pixel in the order
// red, green, blue, rows packed without padding (the layout of a wxImage's data).
struct VideoFrame
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};
