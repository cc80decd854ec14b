// Least-squares polynomials.
#include "engine/poly_fit.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PolyFit, RecoversAPolynomialFromExactSamples)
{
    // y = 1 + 2x - 3x^2 + 0.5x^6 at eleven points of 0..1; seven coefficients give it back.
    std::vector<double> x, y;
    for (int i = 0; i <= 10; ++i)
    {
        const double xi = i / 10.0;
        x.push_back(xi);
        y.push_back(1 + 2 * xi - 3 * xi * xi + 0.5 * std::pow(xi, 6));
    }
    const std::vector<double> c = PolyFit(x, y, 7);
    ASSERT_EQ(c.size(), 7u);
    const double expected[] = {1, 2, -3, 0, 0, 0, 0.5};
    for (int j = 0; j < 7; ++j)
        EXPECT_NEAR(c[j], expected[j], 1e-6) << "x^" << j;
}

TEST(PolyFit, FitsALineByLeastSquares)
{
    // Through (0, 0), (1, 1), (2, 3): mean x 1, mean y 4/3, Sxy 3, Sxx 2, so the slope is
    // 1.5 and the intercept 4/3 - 1.5 = -1/6.
    const std::vector<double> c = PolyFit({0, 1, 2}, {0, 1, 3}, 2);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0], -1.0 / 6.0, 1e-12);
    EXPECT_NEAR(c[1], 1.5, 1e-12);
}

TEST(PolyFit, ASingularSystemIsNotDetected)
{
    // Every point at one distance: the line is undetermined and comes out not finite.
    const std::vector<double> c = PolyFit({0.3, 0.3}, {0.5, 0.7}, 2);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_FALSE(std::isfinite(c[0]) && std::isfinite(c[1]));
}
