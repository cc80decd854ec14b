#pragma once

#include <wx/image.h>

#include <array>
#include <cstdint>

// A 16 x 16 cursor as two bit masks of 16 rows of 2 bytes, the leftmost pixel in the top bit
// of a row's first byte. Per pixel: AND 0, XOR 0 black; AND 0, XOR 1 white; AND 1, XOR 0
// transparent; AND 1, XOR 1 inverts the screen.
struct CursorMasks
{
    std::array<uint8_t, 32> and_mask{};
    std::array<uint8_t, 32> xor_mask{};
};

enum class CursorPixel
{
    Black,
    White,
    Transparent,
    Inverting,
};

constexpr int kCursorSize = 16;

// The masks of a 16 x 16 picture by each pixel's red value: above 200 white, 101 to 200
// inverting, 51 to 100 transparent, 50 and below black. The picture must be 16 x 16.
CursorMasks BuildCursorMasks(const wxImage& picture);

CursorPixel GetCursorPixel(const CursorMasks& masks, int x, int y);

// The masks as a picture with transparency for the X server, whose cursors cannot invert
// the screen: inverting pixels become black, and the transparent pixels around them white,
// so the cross stays visible on dark and light images alike.
wxImage CursorImage(const CursorMasks& masks);
