/*
 * Scans packed pixels once for their extreme signed levels; with no pixels the start values remain
 * and the mid level is (127 - 128) / 2 = 0.
 */
#include "engine/mid_level.h"

#include "engine/luminance.h"

int MidLevel(const int* pixels, size_t count, int8_t* min, int8_t* max)
{
    int8_t lo = 127, hi = -128;
    for (size_t i = 0; i < count; ++i)
    {
        const int8_t s = SignedLevel(pixels[i]);
        if (s < lo)
            lo = s;
        if (s > hi)
            hi = s;
    }
    *min = lo;
    *max = hi;
    return (lo + hi) / 2;
}
