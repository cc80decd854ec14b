// The ESF legend's line of the LSF variance and its sigma.
#include "document/lsf_variance_text.h"

#include <gtest/gtest.h>

#include <limits>

// A positive variance shows its square root in pixels and, times the pitch, in millimetres;
// a variance of 0 or below (the negative lobes of a sharpened edge) has no sigma.
TEST(LSFVarianceText, ShowsTheSigmaOfAPositiveVarianceOnly)
{
    const struct
    {
        double variance;
        double pitch; // millimetres per pixel
        const char* text;
    } cases[] = {
        // sqrt 1.21 = 1.1 pixels, at 0.01 mm a pixel 0.011 mm.
        {1.21, 0.01, "LSF variance:1.21 (sigma=1.10 pix, 0.011 mm)"},
        // sqrt 4 = 2 pixels, at 24 mm / 4000 pixels = 0.006 mm a pixel 0.012 mm.
        {4.0, 0.006, "LSF variance:4.00 (sigma=2.00 pix, 0.012 mm)"},
        {0.0, 0.01, "LSF variance:0.00 (sigma=n/a)"},
        {-2.49, 0.01, "LSF variance:-2.49 (sigma=n/a)"},
        {-0.001, 0.01, "LSF variance:-0.00 (sigma=n/a)"},
        {std::numeric_limits<double>::quiet_NaN(), 0.01, "LSF variance:N/A (sigma=n/a)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LSFVarianceText(c.variance, c.pitch), c.text) << c.variance;
}
