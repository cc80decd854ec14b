/*
 * Converts a cursor picture into AND and XOR bit masks and back into an image with alpha.
 * BuildCursorMasks sets bits from red thresholds, GetCursorPixel decodes a pixel's two bits, and
 * CursorImage, for cursors that cannot invert, turns inverting pixels black and rings them in
 * white through NextToInvertingPixel, which reads the masks already built.
 */
#include "view/image/cursor_masks.h"

namespace
{

// Each 16-pixel row takes two bytes, so row y starts at byte 2y; pixel (10, 3) lies in byte 3 * 2
// + 1 = 7.
int BitIndex(int x, int y)
{
    return y * 2 + x / 8;
}

uint8_t BitMask(int x)
{
    // The leftmost pixel of a byte is its top bit: x = 10 gives 0x80 >> 2 = 0x20.
    return uint8_t(0x80 >> (x % 8));
}

bool Bit(const std::array<uint8_t, 32>& mask, int x, int y)
{
    return (mask[BitIndex(x, y)] & BitMask(x)) != 0;
}

void SetBit(std::array<uint8_t, 32>& mask, int x, int y)
{
    mask[BitIndex(x, y)] |= BitMask(x);
}

bool NextToInvertingPixel(const CursorMasks& masks, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < kCursorSize && ny < kCursorSize &&
                GetCursorPixel(masks, nx, ny) == CursorPixel::Inverting)
                return true;
        }
    return false;
}

} // namespace

CursorMasks BuildCursorMasks(const wxImage& picture)
{
    CursorMasks masks;
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x)
        {
            const int red = picture.GetRed(x, y);
            if (red > 50)
                SetBit(masks.and_mask, x, y);
            if (red > 100)
                SetBit(masks.xor_mask, x, y);
            // Above 200 both earlier steps set their bits, and clearing AND leaves AND 0, XOR 1:
            // white. Red 150 keeps both bits and inverts; red 80 keeps only AND and is
            // transparent.
            if (red > 200)
                masks.and_mask[BitIndex(x, y)] &= uint8_t(~BitMask(x));
        }
    return masks;
}

CursorPixel GetCursorPixel(const CursorMasks& masks, int x, int y)
{
    const bool and_bit = Bit(masks.and_mask, x, y);
    const bool xor_bit = Bit(masks.xor_mask, x, y);
    if (and_bit)
        return xor_bit ? CursorPixel::Inverting : CursorPixel::Transparent;
    return xor_bit ? CursorPixel::White : CursorPixel::Black;
}

wxImage CursorImage(const CursorMasks& masks)
{
    wxImage image(kCursorSize, kCursorSize);
    image.InitAlpha();
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x)
        {
            CursorPixel pixel = GetCursorPixel(masks, x, y);
            if (pixel == CursorPixel::Inverting)
                pixel = CursorPixel::Black;
            else if (pixel == CursorPixel::Transparent && NextToInvertingPixel(masks, x, y))
                pixel = CursorPixel::White;
            const unsigned char level = pixel == CursorPixel::White ? 255 : 0;
            image.SetRGB(x, y, level, level, level);
            image.SetAlpha(x, y, pixel == CursorPixel::Transparent ? wxIMAGE_ALPHA_TRANSPARENT : wxIMAGE_ALPHA_OPAQUE);
        }
    return image;
}
