/*
 * Tests of the three ways an EdgeRow finds its edge (centroid of the differences, Hamming-weighted
 * centroid, and crossing of a mid level), of UnpackedRow's interpolation between pixels, and of
 * the Hamming window's weights. Each test wraps packed pixels with RowOf, runs one locator and
 * checks m_position against a value traced by hand in its comment.
 */
#include "engine/edge_row.h"
#include "engine/hamming_window.h"
#include "engine/luminance.h"
#include "engine/unpacked_row.h"
#include "packed_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// The row points into the vector's buffer rather than copying it, so the vector must outlive the
// row and must not grow while the row is used.
EdgeRow RowOf(const std::vector<int>& pixels)
{
    EdgeRow row;
    row.m_count = static_cast<unsigned>(pixels.size());
    row.m_pixels = pixels.data();
    return row;
}

TEST(EdgeRowCentroid, SharpStepLiesBetweenTheTwoPixels)
{
    // Dark up to pixel 4, light from 5: the only difference stands at 4 + 0.5.
    const std::vector<int> pixels = GreyRow({20, 20, 20, 20, 20, 220, 220, 220, 220});
    EdgeRow row = RowOf(pixels);
    ASSERT_TRUE(row.LocateEdgeCentroid());
    EXPECT_DOUBLE_EQ(row.m_position, 4.5);
}

TEST(EdgeRowCentroid, WeighsEveryDifferenceByItsIndex)
{
    // Differences -60 at index 1 and -140 at index 2 (grey, so the luminance factor cancels):
    // (1 * 60 + 2 * 140) / 200 + 0.5 = 2.2.
    const std::vector<int> pixels = GreyRow({0, 0, 60, 200, 200});
    EdgeRow row = RowOf(pixels);
    ASSERT_TRUE(row.LocateEdgeCentroid());
    EXPECT_NEAR(row.m_position, 2.2, 1e-12);
}

TEST(EdgeRowCentroid, RowWithEqualEndLuminanceHasNoCentroid)
{
    // The differences telescope to E(first) - E(last) = 0: no centroid, no division.
    const std::vector<int> pixels = {Packed(100, 0, 0), Packed(0, 0, 0), Packed(100, 0, 0)};
    EdgeRow row = RowOf(pixels);
    EXPECT_FALSE(row.LocateEdgeCentroid());
}

TEST(EdgeRowWindowed, SharpStepLiesBetweenTheTwoPixels)
{
    const std::vector<int> pixels = GreyRow({20, 20, 20, 20, 20, 220, 220, 220, 220});
    EdgeRow row = RowOf(pixels);
    // The centre 5.0 is (9 + 1) / 2; with a single nonzero difference its weight cancels, so the
    // result is the plain centroid's 4.5.
    ASSERT_TRUE(row.LocateEdgeWindowed(HammingWindow(5.0, 9)));
    EXPECT_DOUBLE_EQ(row.m_position, 4.5);
}

TEST(EdgeRowWindowed, NormalisingSumHoldsTheFirstDifferenceTwice)
{
    // n = 5, centre 3: weights 0.08, 0.54, 1, 0.54, 0.08; D1 = D2 = 100.
    // (2 * 100 * 0.54 + 3 * 100 * 1) / (100 * 0.08 + 100 * 0.54 + 100 * 1) - 1.5 = 408 / 162 - 1.5.
    const std::vector<int> pixels = GreyRow({0, 100, 200, 200, 200});
    EdgeRow row = RowOf(pixels);
    ASSERT_TRUE(row.LocateEdgeWindowed(HammingWindow(3.0, 5)));
    EXPECT_NEAR(row.m_position, 408.0 / 162.0 - 1.5, 1e-12);
}

TEST(EdgeRowIntensity, InterpolatesTheMidCrossingInRealArithmetic)
{
    // No fixture sets the weights here, so each intensity test selects them itself; with weights 0
    // a grey byte v has the signed level v - 128.
    SetLumaWeights(0);
    // Grey bytes 28, 78, 178, 228 are the signed levels -100, -50, 50, 100:
    // crossing of 0 between pixels 1 and 2 at 1 + 50 / 100.
    const std::vector<int> pixels = GreyRow({28, 78, 178, 228});
    EdgeRow row = RowOf(pixels);
    ASSERT_TRUE(row.LocateEdgeIntensity(0));
    EXPECT_DOUBLE_EQ(row.m_position, 1.5);
    // mid -60: between -100 and -50 at 0 + 40 / 50.
    ASSERT_TRUE(row.LocateEdgeIntensity(-60));
    EXPECT_DOUBLE_EQ(row.m_position, 0.8);
}

TEST(EdgeRowIntensity, RejectsRowsThatDoNotRiseAcrossTheMidLevel)
{
    SetLumaWeights(0);
    struct Case
    {
        const char* what;
        std::vector<int> pixels;
        int mid;
    };
    // Every case uses mid 0. The two-pixel row does rise across it, but it is still too short.
    const Case cases[] = {
        {"first level equals mid", GreyRow({128, 200, 228}), 0},
        {"first level above mid", GreyRow({200, 100, 228}), 0},
        {"never above mid", GreyRow({28, 78, 128, 128}), 0},
        {"two pixels", GreyRow({28, 228}), 0},
        {"no pixels", {}, 0},
    };
    for (const Case& c : cases)
    {
        EdgeRow row = RowOf(c.pixels);
        EXPECT_FALSE(row.LocateEdgeIntensity(c.mid)) << c.what;
    }
}

TEST(EdgeRowLocators, RowsShorterThanThreePixelsGetNoPosition)
{
    const std::vector<int> pixels = GreyRow({0, 200});
    EdgeRow row = RowOf(pixels);
    // A sentinel value that shows a failed locator leaves m_position as it was.
    row.m_position = -7.0;
    EXPECT_FALSE(row.LocateEdgeCentroid());
    // The window is sized to the row, so only the row's length can reject it.
    EXPECT_FALSE(row.LocateEdgeWindowed(HammingWindow(1.5, 2)));
    EXPECT_EQ(row.m_position, -7.0);
}

TEST(UnpackedRowInterpolate, BlendsNeighboursInsideAndClampsOutside)
{
    const std::vector<int> pixels = {Packed(0, 0, 0), Packed(10, 20, 30), Packed(100, 40, 0), Packed(200, 80, 4)};
    UnpackedRow row;
    row.Fill(RowOf(pixels));
    RGBTriple out;

    // 0.75 * p[2] + 0.25 * p[3], unrounded.
    EXPECT_TRUE(row.Interpolate(2.25, &out));
    EXPECT_DOUBLE_EQ(out.r, 125.0);
    EXPECT_DOUBLE_EQ(out.g, 50.0);
    EXPECT_DOUBLE_EQ(out.b, 1.0);

    // A position below 0 fails and yields the first pixel, whose red is 0.
    EXPECT_FALSE(row.Interpolate(-0.1, &out));
    EXPECT_EQ(out.r, 0.0);
    // A position of exactly n - 1 fails but still yields the last pixel, 200 and 4.
    EXPECT_FALSE(row.Interpolate(3.0, &out)); // exactly n - 1: the last pixel, but not available
    EXPECT_EQ(out.r, 200.0);
    EXPECT_EQ(out.b, 4.0);
    EXPECT_FALSE(row.Interpolate(std::nan(""), &out));
    EXPECT_EQ(out.r, 0.0);

    UnpackedRow empty;
    // An empty row has no pixel to clamp to, so it fails and clears the output to zero.
    empty.Fill(EdgeRow{});
    out = {1.0, 1.0, 1.0};
    EXPECT_FALSE(empty.Interpolate(0.0, &out));
    EXPECT_EQ(out.g, 0.0);
}

TEST(HammingWindowWeights, FallToPointZeroEightAtTheFartherEnd)
{
    // Centred on (n + 1) / 2: 1 in the middle of an odd row, 0.54 - 0.46 = 0.08 at both ends.
    for (unsigned n : {5u, 9u, 56u})
    {
        const HammingWindow w((n + 1) / 2.0, n);
        ASSERT_EQ(w.m_count, n);
        EXPECT_NEAR(w[0], 0.08, 1e-12) << n;
        EXPECT_NEAR(w[n - 1], 0.08, 1e-12) << n;
        // Only an odd count puts a pixel exactly on the centre, where the weight peaks at 1.
        if (n % 2 == 1)
        {
            EXPECT_DOUBLE_EQ(w[n / 2], 1.0) << n;
        }
    }
    // Off centre: the radius max(2 - 1, 10 - 2) = 8 reaches only the far end.
    const HammingWindow w(2.0, 10);
    EXPECT_NEAR(w[9], 0.08, 1e-12);
    // Index i lies at position i + 1, so w[0] is 1 from the centre 2, giving 0.54 + 0.46 cos(pi *
    // 1 / 8). w[9] lies 8 away, the full radius, and falls to 0.08.
    EXPECT_NEAR(w[0], 0.54 + 0.46 * std::cos(M_PI / 8.0), 1e-12);
    EXPECT_DOUBLE_EQ(w[1], 1.0);
}

} // namespace
