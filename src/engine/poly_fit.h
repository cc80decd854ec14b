#pragma once

#include <vector>

// The least-squares polynomial with k coefficients through the points (x[i], y[i]), lowest
// power first: (A^T A)^-1 A^T y with A[i][j] = x[i]^j. A singular A^T A is not detected (its
// coefficients come out infinite or NaN). Throws only when memory runs out.
std::vector<double> PolyFit(const std::vector<double>& x, const std::vector<double>& y, unsigned k);
