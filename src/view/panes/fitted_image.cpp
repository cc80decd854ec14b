#include "view/panes/fitted_image.h"

#include <cstdint>

wxRect FitImageInArea(const wxSize& image, const wxRect& area)
{
    const int kMargin = 4;
    int64_t width = int64_t{area.width} - 2 * kMargin;
    int64_t height = int64_t{area.height} - 2 * kMargin;
    if (width <= 0 || height <= 0 || image.x <= 0 || image.y <= 0)
        return wxRect();
    // Comparing the two shrink factors by cross products, and scaling in integers, keeps the
    // fitted side exact where a quotient of quotients would round it a pixel short.
    if (int64_t{image.x} * height > int64_t{image.y} * width)
        height = image.y * width / image.x;
    else
        width = image.x * height / image.y;
    if (width == 0 || height == 0)
        return wxRect();
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    return wxRect((area.width - w) / 2 + area.x, (area.height - h) / 2 + area.y, w, h);
}
