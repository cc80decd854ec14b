#pragma once

#include "view/image/image_viewport.h"

#include <cstdint>
#include <vector>

// An image's pixels as the toolkit keeps them: rows of red, green and blue bytes, top down.
struct RGBPixels
{
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
};

// A colour as one pixel of a composed paint: 0x00RRGGBB.
uint32_t PackedPixel(unsigned char red, unsigned char green, unsigned char blue);

// Composes what `plan` paints within `area` (virtual coordinates): row r of the area goes to
// out + r * stride, one 0x00RRGGBB word per pixel. Only the image pixels the area shows are
// read, so that the cost follows the area, not the image. Each screen pixel shows the image
// pixel under the point just before its centre (a nearest-pixel copy: a centre that falls on
// a pixel boundary shows the pixel before it), with the plan's source and target rectangles
// and zoom factor taken as exact fractions, so that a pixel shows the same image pixel
// whichever part of the window is repainted. A centred image gets its black frame; what lies
// outside the image and its frame is background.
void ComposeImagePaint(const ImagePaintPlan& plan, const RGBPixels& image, const wxRect& area, uint32_t background,
                       uint32_t* out, int stride);

// What ComposeImagePaint does, for any number of areas within one box: which image pixel each
// column and row of the box shows is worked out once.
class ImagePaintComposer
{
public:
    ImagePaintComposer(const ImagePaintPlan& plan, const RGBPixels& image, const wxRect& box, uint32_t background);
    // Composes area, which must lie within the box, row r to out + r * stride.
    void Compose(const wxRect& area, uint32_t* out, int stride) const;

private:
    RGBPixels m_image;
    wxRect m_box;
    uint32_t m_background;
    bool m_framed;
    wxRect m_frame;
    std::vector<long> m_offsets; // the bytes of each column's image pixel in its row; -1 for none
    std::vector<int> m_rows;     // each row's image row; -1 for none
    bool m_magnified = false;    // some neighbouring columns show the same pixel
    std::vector<uint32_t> m_beside;
};
