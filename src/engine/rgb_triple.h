/*
 * Componentwise arithmetic on per-channel triples. Each operator and helper applies one operation
 * to r, g and b separately, so a triple with a zero channel as divisor gives infinity or NaN in
 * that channel only.
 */
#pragma once

#include <cmath>

// One value per colour channel: the element of every curve and statistic.
struct RGBTriple
{
    // All channels start at zero, so a default triple is the identity for addition.
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

inline RGBTriple operator+(const RGBTriple& a, const RGBTriple& b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

inline RGBTriple operator-(const RGBTriple& a, const RGBTriple& b)
{
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}

inline RGBTriple operator*(const RGBTriple& a, const RGBTriple& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

inline RGBTriple operator/(const RGBTriple& a, const RGBTriple& b)
{
    return {a.r / b.r, a.g / b.g, a.b / b.b};
}

inline RGBTriple MulScalar(const RGBTriple& a, double s)
{
    return {a.r * s, a.g * s, a.b * s};
}

inline RGBTriple DivScalar(const RGBTriple& a, double s)
{
    return {a.r / s, a.g / s, a.b / s};
}

inline RGBTriple Sqrt(const RGBTriple& a)
{
    return {std::sqrt(a.r), std::sqrt(a.g), std::sqrt(a.b)};
}
