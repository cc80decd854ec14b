#pragma once

#include "engine/luminance.h"
#include "engine/rgb_triple.h"

// Picks one colour channel, or the luminance, out of a pixel or a triple.
// The five instances below are the only ones; they live as long as the process.
class icolor_convert
{
public:
    explicit constexpr icolor_convert(int channel) : m_channel(channel) {}

    // Channel value 0..255 of a packed 0xRRGGBB pixel.
    virtual int FromPacked(int rgb) const = 0;
    // Channel value 0..255 of three bytes stored blue, green, red.
    virtual int FromBytes(const unsigned char* p) const = 0;
    virtual double FromDouble(double v) const { return v; }
    virtual double FromTriple(const RGBTriple* t) const = 0;

    // 0 red, 1 green, 2 blue, 3 luminance (the empty selector carries 0 too).
    int m_channel;
};

class icolor_convert_r : public icolor_convert
{
public:
    constexpr icolor_convert_r() : icolor_convert(0) {}
    int FromPacked(int rgb) const override { return PackedRed(rgb); }
    int FromBytes(const unsigned char* p) const override { return p[2]; }
    double FromTriple(const RGBTriple* t) const override { return t->r; }
};

class icolor_convert_g : public icolor_convert
{
public:
    constexpr icolor_convert_g() : icolor_convert(1) {}
    int FromPacked(int rgb) const override { return PackedGreen(rgb); }
    int FromBytes(const unsigned char* p) const override { return p[1]; }
    double FromTriple(const RGBTriple* t) const override { return t->g; }
};

class icolor_convert_b : public icolor_convert
{
public:
    constexpr icolor_convert_b() : icolor_convert(2) {}
    int FromPacked(int rgb) const override { return PackedBlue(rgb); }
    int FromBytes(const unsigned char* p) const override { return p[0]; }
    double FromTriple(const RGBTriple* t) const override { return t->b; }
};

class icolor_convert_y : public icolor_convert
{
public:
    constexpr icolor_convert_y() : icolor_convert(3) {}
    int FromPacked(int rgb) const override { return LumaByte(rgb); }
    int FromBytes(const unsigned char* p) const override { return LumaByte(p[2], p[1], p[0]); }
    double FromTriple(const RGBTriple* t) const override { return TripleLuma(*t); }
};

// Reads nothing from pixels; its triple value is the luminance. The plots pass the
// per-bin chromatic aberration through it as plain doubles.
class icolor_convert_empty : public icolor_convert
{
public:
    constexpr icolor_convert_empty() : icolor_convert(0) {}
    int FromPacked(int) const override { return 0; }
    int FromBytes(const unsigned char*) const override { return 0; }
    double FromTriple(const RGBTriple* t) const override { return TripleLuma(*t); }
};

extern const icolor_convert_empty g_icolor_empty;
extern const icolor_convert_g g_icolor_g;
extern const icolor_convert_b g_icolor_b;
extern const icolor_convert_r g_icolor_r;
extern const icolor_convert_y g_icolor_y;
