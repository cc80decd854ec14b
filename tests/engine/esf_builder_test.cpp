#include "engine/chromatic_data.h"
#include "engine/edge_noise_data.h"
#include "engine/esf_builder.h"
#include "packed_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

struct Outputs
{
    float angle = -9.0f;
    double start[2] = {-9.0, -9.0};
    double end[2] = {-9.0, -9.0};
    float cut = -9.0f;
    double sd = -9.0;
    EdgeNoiseData noise;
};

struct Options
{
    int interpolation = 0;
    bool regression = true;
    int detection = 0;
    double angle_min = 0.0;
    double angle_max = 20.0;
    int* residual = nullptr;
};

std::unique_ptr<CChromaticData> Build(const std::vector<int>& pixels, unsigned n, unsigned m, Outputs* out,
                                      const Options& o = Options{})
{
    return BuildESF(pixels.data(), n, m, 40, -20, 20, o.residual, &out->angle, out->start, out->end, &out->cut,
                    &out->sd, &out->noise, o.interpolation, o.regression, o.detection, true, o.angle_min,
                    o.angle_max);
}

// m rows of 30 pixels, dark (40) before pixel first + r * step and light (200) from it.
std::vector<int> SteppedBlock(unsigned m, int first, int step)
{
    std::vector<int> pixels;
    for (unsigned r = 0; r < m; ++r)
        for (int i = 0; i < 30; ++i)
            pixels.push_back(Grey(i < first + static_cast<int>(r) * step ? 40 : 200));
    return pixels;
}

TEST(BuildESF, ReportsTheLineBeforeTheAngleTest)
{
    // Steps at 10, 11, 12, 13: centroids 9.5 .. 12.5, slope 1, a = -atan(1).
    const std::vector<int> pixels = SteppedBlock(4, 10, 1);
    for (const auto& range : {std::pair<double, double>{0.0, 0.5}, std::pair<double, double>{0.8, 20.0}})
    {
        Outputs out;
        Options o;
        o.angle_min = range.first;
        o.angle_max = range.second;
        EXPECT_EQ(Build(pixels, 30, 4, &out, o), nullptr);
        EXPECT_EQ(out.angle, static_cast<float>(-M_PI / 4));
        EXPECT_NEAR(out.sd, 0.0, 1e-12);
        EXPECT_NEAR(out.start[0], 9.5, 1e-12);
        EXPECT_EQ(out.start[1], 0.0);
        EXPECT_NEAR(out.end[0], 12.5, 1e-12);
        EXPECT_EQ(out.end[1], 3.0);
        EXPECT_EQ(out.cut, -9.0f); // the ESF was never built
    }
    Outputs out;
    EXPECT_NE(Build(pixels, 30, 4, &out), nullptr);
}

TEST(BuildESF, VerticalEdgeHasNoBinnedESF)
{
    const std::vector<int> pixels = SteppedBlock(4, 15, 0);
    Outputs out;
    Options binning;
    binning.interpolation = 1;
    EXPECT_EQ(Build(pixels, 30, 4, &out, binning), nullptr);
    EXPECT_NE(Build(pixels, 30, 4, &out), nullptr);
    EXPECT_EQ(out.angle, 0.0f);
}

TEST(BuildESF, CutIsTheShareOfSamplesOutsideTheRows)
{
    // Edge at 14.5 in rows of 30: 11 of the 40 one-pixel bins fall outside each row,
    // 33 of 3 x 40 samples = 27.5 %.
    const std::vector<int> pixels = SteppedBlock(3, 15, 0);
    Outputs out;
    const auto record = Build(pixels, 30, 3, &out);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(out.cut, 27.5f);
    EXPECT_DOUBLE_EQ(record->m_esf[0].r, 40 / 255.0); // raw, not yet normalised
    EXPECT_DOUBLE_EQ(record->m_esf[39].r, 200 / 255.0);
}

TEST(BuildESF, ResidualBufferBringsNoiseStatisticsOrNoResult)
{
    // Edge at 14.5: pixels 0..4 and 25..29 lie beyond 10 pixels on either side.
    const std::vector<int> centred = SteppedBlock(3, 15, 0);
    std::vector<int> residual(90, -1);
    Outputs out;
    Options o;
    o.residual = residual.data();
    ASSERT_NE(Build(centred, 30, 3, &out, o), nullptr);
    EXPECT_EQ(out.noise.m_level_sh.g, 40.0);
    EXPECT_EQ(out.noise.m_level_hi.g, 200.0);
    EXPECT_EQ(out.noise.m_noise.g, 0.0);
    EXPECT_NE(residual[45], -1);

    // Edge 8 pixels from the left border: no dark pixel beyond 10 pixels. Without a buffer
    // the measurement goes on.
    const std::vector<int> near_left = SteppedBlock(3, 9, 0);
    EXPECT_EQ(Build(near_left, 30, 3, &out, o), nullptr);
    EXPECT_NE(Build(near_left, 30, 3, &out), nullptr);
}

} // namespace
