#pragma once

#include <cstddef>
#include <cstdint>

// Smallest and largest signed level of a run of packed pixels (they start at 127 and
// -128), and the mid level between them, halved in integer arithmetic toward zero.
int MidLevel(const int* pixels, size_t count, int8_t* min, int8_t* max);
