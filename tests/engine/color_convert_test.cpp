#include "engine/color_convert.h"

#include <gtest/gtest.h>

namespace
{

// Restores Rec. 601 weights after each test, whatever the test set.
class LumaTest : public ::testing::Test
{
protected:
    void TearDown() override { SetLumaWeights(0); }
};

int Packed(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

TEST_F(LumaTest, WhiteAndBlackAreFullScaleUnderBothWeightSets)
{
    for (long conversion : {0L, 1L})
    {
        SetLumaWeights(conversion);
        EXPECT_EQ(LumaByte(Packed(255, 255, 255)), 255);
        EXPECT_EQ(LumaByte(Packed(0, 0, 0)), 0);
        EXPECT_EQ(SignedLevel(Packed(255, 255, 255)), 127);
        EXPECT_EQ(SignedLevel(Packed(0, 0, 0)), -128);
    }
}

// Pixels where the single-precision sum lands on the other side of .5 than the
// double sum would: each expected byte is the float computation g + r, then + b,
// widened, + 0.5, truncated (worked out separately in C with volatile floats).
struct LumaCase
{
    long conversion;
    int r, g, b;
    int expected;   // single-precision result
    int wide_sum;   // what a double-precision sum would give: must not come out
};

void PrintTo(const LumaCase& c, std::ostream* os)
{
    *os << "weights " << c.conversion << " rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

class LumaPrecisionTest : public ::testing::TestWithParam<LumaCase>
{
protected:
    void TearDown() override { SetLumaWeights(0); }
};

TEST_P(LumaPrecisionTest, SumIsComputedInSinglePrecision)
{
    const LumaCase c = GetParam();
    SetLumaWeights(c.conversion);
    EXPECT_EQ(LumaByte(Packed(c.r, c.g, c.b)), c.expected);
    EXPECT_NE(LumaByte(Packed(c.r, c.g, c.b)), c.wide_sum);
}

INSTANTIATE_TEST_SUITE_P(Rec601And709, LumaPrecisionTest,
                         ::testing::Values(LumaCase{0, 2, 0, 43, 6, 5},      // float 5.5, double 5.49999999
                                           LumaCase{0, 4, 40, 16, 26, 27},   // float 26.4999981
                                           LumaCase{0, 6, 0, 129, 17, 16},   // float 16.5
                                           LumaCase{1, 3, 44, 47, 35, 36},   // float 35.4999962
                                           LumaCase{1, 8, 49, 52, 40, 41})); // float 40.4999962

// The Rec. 709 weights as floats, written out exactly: 0.2126f is 0.2125999927520751953125,
// 0.7152f is 0.715200006961822509765625 and 0.0722f is 0.072200000286102294921875.
TEST_F(LumaTest, ExactAndTripleLuminanceUseWidenedFloatWeights)
{
    SetLumaWeights(1);
    // 255 x 0.2125999927520751953125, exact in a double; the decimal weight gives 54.213.
    EXPECT_EQ(ExactLuma(Packed(255, 0, 0)), 54.2129981517791748046875);
    EXPECT_NE(ExactLuma(Packed(255, 0, 0)), 0.2126 * 255);
    // 10 x 0.21259999... + 20 x 0.71520000... + 30 x 0.07220000... = 18.59600007534027...
    EXPECT_NEAR(ExactLuma(Packed(10, 20, 30)), 18.59600007534027, 1e-13);
    // 1.5 x 0.21259999... + 2.5 x 0.71520000... + 3.5 x 0.07220000... = 2.359600007534027...
    EXPECT_NEAR(TripleLuma(RGBTriple{1.5, 2.5, 3.5}), 2.359600007534027, 1e-14);
}

TEST_F(LumaTest, SelectorsPickTheirChannel)
{
    SetLumaWeights(0);
    const int rgb = Packed(11, 22, 33);
    const unsigned char bgr[3] = {33, 22, 11};
    const RGBTriple t{1.0, 2.0, 3.0};

    EXPECT_EQ(g_icolor_r.FromPacked(rgb), 11);
    EXPECT_EQ(g_icolor_g.FromPacked(rgb), 22);
    EXPECT_EQ(g_icolor_b.FromPacked(rgb), 33);
    EXPECT_EQ(g_icolor_r.FromBytes(bgr), 11);
    EXPECT_EQ(g_icolor_g.FromBytes(bgr), 22);
    EXPECT_EQ(g_icolor_b.FromBytes(bgr), 33);
    // Rec. 601: 0.299 x 11 + 0.587 x 22 + 0.114 x 33 = 19.965, rounded to 20.
    EXPECT_EQ(g_icolor_y.FromPacked(rgb), 20);
    EXPECT_EQ(g_icolor_y.FromBytes(bgr), 20);

    EXPECT_EQ(g_icolor_r.FromTriple(&t), 1.0);
    EXPECT_EQ(g_icolor_g.FromTriple(&t), 2.0);
    EXPECT_EQ(g_icolor_b.FromTriple(&t), 3.0);
    // 0.299 + 0.587 x 2 + 0.114 x 3 = 1.815, to within the float weights' rounding.
    EXPECT_NEAR(g_icolor_y.FromTriple(&t), 1.815, 1e-7);

    for (const icolor_convert* c : {static_cast<const icolor_convert*>(&g_icolor_r), static_cast<const icolor_convert*>(&g_icolor_y),
                                    static_cast<const icolor_convert*>(&g_icolor_empty)})
        EXPECT_EQ(c->FromDouble(-7.25), -7.25);
}

TEST_F(LumaTest, EmptySelectorReadsNoPixelButGivesTheTripleLuminance)
{
    const RGBTriple t{10.0, 20.0, 30.0};
    EXPECT_EQ(g_icolor_empty.FromPacked(Packed(255, 255, 255)), 0);
    const unsigned char bgr[3] = {255, 255, 255};
    EXPECT_EQ(g_icolor_empty.FromBytes(bgr), 0);
    EXPECT_EQ(g_icolor_empty.FromTriple(&t), g_icolor_y.FromTriple(&t));
}

TEST(ChannelSelectors, OnlyTheLuminanceSelectorCarriesChannelThree)
{
    EXPECT_EQ(g_icolor_r.m_channel, 0);
    EXPECT_EQ(g_icolor_g.m_channel, 1);
    EXPECT_EQ(g_icolor_b.m_channel, 2);
    EXPECT_EQ(g_icolor_y.m_channel, 3);
    EXPECT_EQ(g_icolor_empty.m_channel, 0);
}

TEST(RGBTripleArithmetic, OperatesComponentWise)
{
    const RGBTriple a{1.0, 2.0, 3.0}, b{4.0, 5.0, 6.0};
    const RGBTriple sum = a + b, diff = b - a, prod = a * b, quot = b / a;
    EXPECT_EQ(sum.r, 5.0);
    EXPECT_EQ(sum.b, 9.0);
    EXPECT_EQ(diff.g, 3.0);
    EXPECT_EQ(prod.b, 18.0);
    EXPECT_EQ(quot.g, 2.5);
    EXPECT_EQ(MulScalar(a, 2.0).b, 6.0);
    EXPECT_EQ(DivScalar(b, 2.0).r, 2.0);
    const RGBTriple root = Sqrt(RGBTriple{4.0, 9.0, 16.0});
    EXPECT_EQ(root.r, 2.0);
    EXPECT_EQ(root.g, 3.0);
    EXPECT_EQ(root.b, 4.0);
    EXPECT_TRUE(std::isnan(Sqrt(RGBTriple{-1.0, 0.0, 0.0}).r));
}

} // namespace
