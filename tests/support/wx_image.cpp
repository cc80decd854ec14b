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

} // namespace testsupport
