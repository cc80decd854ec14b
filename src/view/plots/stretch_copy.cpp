#include "view/plots/stretch_copy.h"

#include "view/plots/area_average.h"
#include "view/plots/drawn_pixels.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdint>
#include <cstdlib>

namespace
{

// The image written straight into the pixels that dst draws on, at rect: no bitmap made of it
// and copied. False, with nothing written, where dst has no such pixels or rect is not inside.
bool CopyOntoDrawnPixels(wxDC& dst, const wxImage& image, const wxRect& rect)
{
    bool copied = false;
    DrawOnPixels(dst, [&](const PixelWords& pixels) {
        if (!wxRect(0, 0, pixels.width, pixels.height).Contains(rect))
            return;
        // Rows shared out among the threads: a plot's pane is copied at every repaint.
#pragma omp parallel for schedule(static)
        for (int y = 0; y < rect.height; ++y)
        {
            const unsigned char* in = image.GetData() + static_cast<size_t>(y) * rect.width * 3;
            uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixels.data) +
                                                        (rect.y + y) * pixels.stride) +
                            rect.x;
            for (int x = 0; x < rect.width; ++x, in += 3)
                out[x] = 0xff000000u | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
        }
        copied = true;
    });
    return copied;
}

bool AreaAverageCopy(wxDC& dst, wxDC& src, const wxRect& dst_rect, const wxRect& src_rect)
{
    // Averaged to the target's size in device pixels, so that a user scale on the target does
    // not stretch the result a second time.
    const int width = std::abs(dst.LogicalToDeviceXRel(dst_rect.width));
    const int height = std::abs(dst.LogicalToDeviceYRel(dst_rect.height));
    if (width <= 0 || height <= 0)
        return false;
    // Equal sizes average each pixel with itself: a plain copy gives the same pixels without
    // the round trip through an image (antialiasing "Off", while the sliders move).
    if (width == src_rect.width && height == src_rect.height && width == dst_rect.width && height == dst_rect.height)
        return dst.Blit(dst_rect.x, dst_rect.y, width, height, &src, src_rect.x, src_rect.y, wxCOPY);
    PixelSource pixels;
    wxImage converted;
    if (!ViewDrawnPixels(src, src_rect, pixels))
    {
        const wxBitmap part = src.GetAsBitmap(&src_rect);
        if (!part.IsOk())
            return false;
        converted = part.ConvertToImage();
        pixels = PixelsOf(converted);
    }
    wxImage averaged_image(width, height, false);
    AreaAverage(pixels, averaged_image);
    if (width == dst_rect.width && height == dst_rect.height && CopyOntoDrawnPixels(dst, averaged_image, dst_rect))
        return true;
    wxBitmap averaged(averaged_image);
    wxMemoryDC averaged_dc;
    averaged_dc.SelectObjectAsSource(averaged);
    return dst.StretchBlit(dst_rect.x, dst_rect.y, dst_rect.width, dst_rect.height, &averaged_dc, 0, 0, width, height,
                           wxCOPY);
}

} // namespace

bool StretchCopy(wxDC& dst, wxDC& src, const wxRect& dst_rect, const wxRect& src_rect)
{
    if (dst_rect.width <= 0 || dst_rect.height <= 0 || src_rect.width <= 0 || src_rect.height <= 0)
        return false;
    return AreaAverageCopy(dst, src, dst_rect, src_rect);
}
