#include "engine/chromatic_data.h"
#include "engine/dft_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(DFTTables, PhaseIsTheFrequencyTimesTheSamplePosition)
{
    const CChromaticData c(400, -20, 20);
    ASSERT_EQ(g_dft_size.load(), 400);
    // Bin k at k / 400 c/p, sample j at j * 0.1 px: phase 2 pi * (k / 400) * (j / 10).
    for (unsigned k : {0u, 1u, 123u, 399u})
        for (unsigned j : {0u, 7u, 200u, 399u})
        {
            const double phase = 2.0 * M_PI * (k / 400.0) * (j / 10.0);
            EXPECT_NEAR(g_dft_phase[k * 400 + j], phase, 1e-12 * (1.0 + phase));
        }
}

// The cosine table by bin and sample, the sine table by sample and bin, at phases whose
// cosine and sine are known in closed form.
TEST(DFTTables, CosineAndSineOfKnownAngles)
{
    const CChromaticData c(400, -20, 20);
    const double half_root2 = 0.7071067811865476;  // sqrt(2) / 2
    const double cos72 = 0.30901699437494745;      // (sqrt(5) - 1) / 4
    const double sin72 = 0.9510565162951535;       // sqrt(10 + 2 sqrt(5)) / 4
    const struct
    {
        unsigned k, j;
        double cosine, sine;
    } cases[] = {
        {0, 123, 1, 0},                      // phase 0
        {100, 10, 0, 1},                     // 2 pi x 1/4 x 1 = pi / 2
        {100, 20, -1, 0},                    // pi
        {50, 10, half_root2, half_root2},    // pi / 4
        {300, 5, -half_root2, half_root2},   // 2 pi x 3/4 x 1/2 = 3 pi / 4
        {80, 10, cos72, sin72},              // 2 pi x 1/5 = 72 degrees
        {200, 30, -1, 0},                    // 3 pi
        {200, 35, 0, -1},                    // 7 pi / 2
    };
    for (const auto& e : cases)
    {
        EXPECT_NEAR(g_dft_cos[e.k * 400 + e.j], e.cosine, 1e-12) << e.k << " " << e.j;
        EXPECT_NEAR(g_dft_sin[e.j * 400 + e.k], e.sine, 1e-12) << e.k << " " << e.j;
    }
}

TEST(DFTTables, CorrectionsDependOnTheBinCountOnly)
{
    const CChromaticData c(400, -20, 20);
    EXPECT_EQ(g_dft_corr_backward[0], 1.0);
    EXPECT_EQ(g_dft_corr_central[0], 1.0);
    // x = (i + 1) pi / (4 n + 4) = 100 pi / 1604 for bin 99.
    const double x = 100.0 * M_PI / 1604.0;
    EXPECT_NEAR(g_dft_corr_backward[99], x / std::sin(x), 1e-15);
    EXPECT_NEAR(g_dft_corr_central[99], 2 * x / std::sin(2 * x), 1e-15);
    const double last = 400.0 * M_PI / 1604.0;
    EXPECT_NEAR(g_dft_corr_central[399], 2 * last / std::sin(2 * last), 1e-15);
}

TEST(DFTTables, AnotherBinCountRebuildsAndFreeingEmpties)
{
    {
        const CChromaticData c(80, -20, 20);
        EXPECT_EQ(g_dft_size.load(), 80);
        EXPECT_EQ(g_dft_phase.size(), 80u * 80u);
    }
    CChromaticData::FreeDFTTables();
    EXPECT_EQ(g_dft_size.load(), 0);
    EXPECT_TRUE(g_dft_cos.empty());
    const CChromaticData again(80, -20, 20);
    EXPECT_EQ(g_dft_size.load(), 80);
    EXPECT_EQ(g_dft_corr_backward.size(), 80u);
    // A record without bins needs no tables and leaves them as they are.
    const CChromaticData none(0, -20, 20);
    EXPECT_EQ(g_dft_size.load(), 80);
}

} // namespace
