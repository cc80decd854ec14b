/*
 * Converts between RGBImage and wxImage. Both hold packed R, G, B bytes row by row without alpha,
 * so a single block copy in each direction moves all the pixels.
 */
#include "support/test_image_file.h"

#include <cstring>

namespace testsupport
{

wxImage ToWxImage(const RGBImage& image)
{
    wxImage out(image.width, image.height, false);
    std::memcpy(out.GetData(), image.data(), image.pixels.size());
    return out;
}

RGBImage FromWxImage(const wxImage& image)
{
    RGBImage out;
    out.width = image.GetWidth();
    out.height = image.GetHeight();
    const unsigned char* data = image.GetData();
    out.pixels.assign(data, data + static_cast<size_t>(out.width) * out.height * 3);
    return out;
}

} // namespace testsupport
