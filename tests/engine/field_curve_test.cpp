// A field curve's statistics, distance bins and fitted polynomial, on hand-made points.
#include "engine/field_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

FieldCurvePoint Point(double distance, double r, double g, double b)
{
    FieldCurvePoint p;
    p.m_distance = distance;
    p.m_mtf = {r, g, b};
    return p;
}

CFieldCurve Curve(std::vector<FieldCurvePoint> points)
{
    CFieldCurve curve;
    curve.m_points = std::move(points);
    curve.Calculate();
    return curve;
}

void ExpectTriple(const RGBTriple& t, double r, double g, double b, double tolerance = 1e-12)
{
    EXPECT_NEAR(t.r, r, tolerance);
    EXPECT_NEAR(t.g, g, tolerance);
    EXPECT_NEAR(t.b, b, tolerance);
}

// The bins of a sorted curve, with a line of its own.
std::array<RGBTriple, CFieldCurve::kBins> Bins(const CFieldCurve& curve, RGBTriple slope, RGBTriple intercept)
{
    std::array<RGBTriple, CFieldCurve::kBins> out{};
    curve.BinPoints(out, slope, intercept);
    return out;
}

} // namespace

TEST(FieldCurve, StatisticsOfThreePoints)
{
    const CFieldCurve c =
        Curve({Point(0.1, 0.5, 0.6, 0.7), Point(0.2, 0.8, 0.2, 0.9), Point(0.3, 0.4, 0.45, 0.5)});
    // The second point has both the highest channel (0.9) and the lowest (0.2).
    ExpectTriple(c.m_max, 0.8, 0.2, 0.9);
    ExpectTriple(c.m_min, 0.8, 0.2, 0.9);
    ExpectTriple(c.m_mean, 1.7 / 3, 1.25 / 3, 2.1 / 3);
    // Red: deviations from 1.7/3 of -0.2/3, 0.7/3, -0.5/3; squares sum 0.78/9, over 2.
    EXPECT_NEAR(c.m_sd.r, std::sqrt(0.78 / 9 / 2), 1e-12);
    // Green: 0.55/3, -0.65/3, 0.1/3; squares sum 0.735/9.
    EXPECT_NEAR(c.m_sd.g, std::sqrt(0.735 / 9 / 2), 1e-12);
}

TEST(FieldCurve, ASinglePointHasNoSpread)
{
    const CFieldCurve c = Curve({Point(0.4, 0.5, 0.6, 0.7)});
    ExpectTriple(c.m_mean, 0.5, 0.6, 0.7);
    ExpectTriple(c.m_sd, 0, 0, 0);
}

TEST(FieldCurve, PointsAreSortedByDistanceThenRed)
{
    const CFieldCurve c = Curve({Point(0.5, 0.9, 0, 0), Point(0.2, 0.3, 0, 0), Point(0.5, 0.1, 0, 0)});
    ASSERT_EQ(c.m_points.size(), 3u);
    EXPECT_EQ(c.m_points[0].m_mtf.r, 0.3);
    EXPECT_EQ(c.m_points[1].m_mtf.r, 0.1);
    EXPECT_EQ(c.m_points[2].m_mtf.r, 0.9);
}

TEST(FieldCurve, TwoPointsFillTheBinsAlongTheirLine)
{
    // Bins 20 and 100, one gap (20, 100). Red runs 0.8 -> 0.4 over 0.4: slope -1, intercept
    // 0.9; green 0.7 -> 0.3 likewise, intercept 0.8; blue stays at 0.5.
    CFieldCurve c = Curve({Point(0.1, 0.8, 0.7, 0.5), Point(0.5, 0.4, 0.3, 0.5)});
    const auto bins = Bins(c, {-1, -1, 0}, {0.9, 0.8, 0.5});
    for (unsigned i = 0; i < CFieldCurve::kBins; ++i)
    {
        const double x = i / 200.0;
        ExpectTriple(bins[i], 0.9 - x, 0.8 - x, 0.5, 1e-12);
    }
    // The whole polynomial then is that line: x^0 and x^1 only.
    ASSERT_EQ(c.m_coefficients.size(), 7u);
    ExpectTriple(c.m_coefficients[0], 0.9, 0.8, 0.5, 1e-6);
    ExpectTriple(c.m_coefficients[1], -1, -1, 0, 1e-5);
    for (unsigned j = 2; j < 7; ++j)
        ExpectTriple(c.m_coefficients[j], 0, 0, 0, 1e-4);
    ASSERT_EQ(c.m_curve.size(), 400u);
    for (unsigned i = 0; i < 400; i += 57)
        ExpectTriple(c.m_curve[i], 0.9 - i / 400.0, 0.8 - i / 400.0, 0.5, 1e-6);
}

TEST(FieldCurve, TheLineOverwritesBinsBeforeTheFirstGap)
{
    // Bins 10, 11 and 50: the gap (11, 50). Bins 0..10 take the line, bin 11 keeps its
    // point, 12..49 run from it to bin 50, which takes the line like everything after it.
    CFieldCurve c;
    c.m_points = {Point(0.05, 0.9, 0.9, 0.9), Point(0.0575, 0.7, 0.7, 0.7), Point(0.25, 0.3, 0.3, 0.3)};
    const RGBTriple slope{-2, -2, -2}, intercept{1, 1, 1};
    const auto bins = Bins(c, slope, intercept);
    for (unsigned i = 0; i <= 10; ++i)
        EXPECT_NEAR(bins[i].r, 1 - 2 * i / 200.0, 1e-12) << i;
    EXPECT_NEAR(bins[11].g, 0.7, 1e-12);
    const double at50 = 1 - 2 * 50 / 200.0;
    for (unsigned i = 12; i < 50; ++i)
        EXPECT_NEAR(bins[i].b, 0.7 + (i - 11) * (at50 - 0.7) / 39, 1e-12) << i;
    for (unsigned i = 50; i < 200; ++i)
        EXPECT_NEAR(bins[i].r, 1 - 2 * i / 200.0, 1e-12) << i;
}

TEST(FieldCurve, PointsInOneBinAreAveraged)
{
    CFieldCurve c;
    c.m_points = {Point(0.301, 0.2, 0.4, 0.6), Point(0.303, 0.4, 0.6, 0.8)};
    const auto bins = Bins(c, {}, {});
    ExpectTriple(bins[60], 0.3, 0.5, 0.7);
}

// Without a gap the empty bins must not stay zero: a fit through them would claim that
// the corners are blurred.
TEST(FieldCurve, ASinglePointMakesAFlatCurve)
{
    CFieldCurve c = Curve({Point(0.5, 0.6, 0.7, 0.8)});
    const auto bins = Bins(c, {1, 1, 1}, {1, 1, 1}); // a line that must not be used
    for (unsigned i = 0; i < CFieldCurve::kBins; ++i)
        ExpectTriple(bins[i], 0.6, 0.7, 0.8);
    // The polynomial through 200 equal bins is that constant.
    ASSERT_EQ(c.m_coefficients.size(), 7u);
    ASSERT_EQ(c.m_curve.size(), 400u);
    for (unsigned i = 0; i < 400; i += 57)
        ExpectTriple(c.m_curve[i], 0.6, 0.7, 0.8, 1e-6);
}

TEST(FieldCurve, PointsInOneBinGiveEveryBinTheirMean)
{
    // Two ROIs at one distance, and two more in the same bin: every bin holds the mean of
    // the four, (0.2 + 0.4 + 0.6 + 0.8) / 4 = 0.5 in red.
    CFieldCurve c = Curve({Point(0.3, 0.2, 0.1, 0.3), Point(0.3, 0.4, 0.3, 0.3), Point(0.301, 0.6, 0.5, 0.3),
                           Point(0.304, 0.8, 0.7, 0.3)});
    const auto bins = Bins(c, {-5, -5, -5}, {2, 2, 2});
    for (unsigned i = 0; i < CFieldCurve::kBins; ++i)
        ExpectTriple(bins[i], 0.5, 0.4, 0.3);
    for (unsigned i = 0; i < 400; i += 57)
        ExpectTriple(c.m_curve[i], 0.5, 0.4, 0.3, 1e-6);
}

TEST(FieldCurve, WithoutAGapTheLineFillsBelowTheFirstBinAndAboveTheLast)
{
    // A dense chart: points in the neighbouring bins 50, 51 and 52. Bins 0..49 and 53..199
    // take the line 1 - x; the three bins keep their points.
    CFieldCurve c;
    c.m_points = {Point(0.25, 0.70, 0.70, 0.70), Point(0.255, 0.74, 0.74, 0.74), Point(0.26, 0.73, 0.73, 0.73)};
    const auto bins = Bins(c, {-1, -1, -1}, {1, 1, 1});
    for (unsigned i = 0; i < 50; ++i)
        EXPECT_NEAR(bins[i].r, 1 - i / 200.0, 1e-12) << i;
    EXPECT_NEAR(bins[50].g, 0.70, 1e-12);
    EXPECT_NEAR(bins[51].g, 0.74, 1e-12);
    EXPECT_NEAR(bins[52].g, 0.73, 1e-12);
    for (unsigned i = 53; i < 200; ++i)
        EXPECT_NEAR(bins[i].b, 1 - i / 200.0, 1e-12) << i;
}

TEST(FieldCurve, PointsOnALineWithoutAGapFitThatLine)
{
    // Points on 0.9 - x in the bins 100..104: the least-squares line is that line, the
    // bins around them take it, and so the whole polynomial is it.
    std::vector<FieldCurvePoint> points;
    for (unsigned k = 0; k < 5; ++k)
    {
        const double x = (100 + k) / 200.0;
        points.push_back(Point(x, 0.9 - x, 0.9 - x, 0.9 - x));
    }
    CFieldCurve c = Curve(points);
    ASSERT_EQ(c.m_curve.size(), 400u);
    for (unsigned i = 0; i < 400; i += 57)
        EXPECT_NEAR(c.m_curve[i].r, 0.9 - i / 400.0, 1e-6) << i;
}

TEST(FieldCurve, ADistanceOfOneOrMoreFallsIntoTheLastBin)
{
    CFieldCurve c;
    c.m_points = {Point(1.0, 0.5, 0.5, 0.5), Point(3.0, 0.7, 0.7, 0.7)};
    const auto bins = Bins(c, {}, {});
    EXPECT_NEAR(bins[199].r, 0.6, 1e-12);
}

// A curve whose points are gone draws nothing: no fit, no samples, no figures.
TEST(FieldCurve, WithoutPointsTheCurveIsEmptied)
{
    CFieldCurve c = Curve({Point(0.1, 0.8, 0.7, 0.5), Point(0.5, 0.4, 0.3, 0.5)});
    ASSERT_EQ(c.m_coefficients.size(), 7u);
    c.m_points.clear();
    c.Calculate();
    EXPECT_TRUE(c.m_coefficients.empty());
    EXPECT_TRUE(c.m_curve.empty());
    for (const RGBTriple& figure : {c.m_max, c.m_min, c.m_mean, c.m_sd})
        ExpectTriple(figure, 0, 0, 0);
}
