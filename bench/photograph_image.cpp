/*
 * Fills every pixel of an uninitialized photograph-sized image, row by row.
 */
#include "photograph_image.h"

wxImage PhotographSizedImage(int seed)
{
    wxImage image(kPhotographWidth, kPhotographHeight, false);
    unsigned char* pixel = image.GetData();
    // Red and green ramp along x and y, XORed with the other axis's low three bits; blue is x + y
    // + seed, wrapping at 256.
    for (int y = 0; y < kPhotographHeight; ++y)
        for (int x = 0; x < kPhotographWidth; ++x)
        {
            *pixel++ = static_cast<unsigned char>(x * 255 / kPhotographWidth ^ (y & 7));
            *pixel++ = static_cast<unsigned char>(y * 255 / kPhotographHeight ^ (x & 7));
            *pixel++ = static_cast<unsigned char>((x + y + seed) & 0xff);
        }
    return image;
}
