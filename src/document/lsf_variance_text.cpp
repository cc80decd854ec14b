/*
 * Formats the LSF variance line. Sigma in pixels and millimetres is added only when the variance
 * is positive.
 */
#include "document/lsf_variance_text.h"

#include "document/figure_text.h"

#include <cmath>

std::string LSFVarianceText(double variance, double pitch)
{
    const std::string line = "LSF variance:" + FigureText("%.2f", variance);
    // The negated test also sends NaN to "n/a".
    if (!(variance > 0))
        return line + " (sigma=n/a)";
    // Variance 4 at pitch 0.005 gives sigma 2.00 pix and 0.010 mm.
    const double sigma = std::sqrt(variance);
    return line + " (sigma=" + FigureText("%.2f pix", sigma) + ", " + FigureText("%.3f mm", sigma * pitch) + ")";
}
