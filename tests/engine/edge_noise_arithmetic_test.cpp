// Sums and quotients of noise blocks, as the mean of several ROIs takes them.
#include "engine/edge_noise_arithmetic.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{

RGBTriple EdgeNoiseData::*const kMembers[] = {
    &EdgeNoiseData::m_noise,  &EdgeNoiseData::m_noise_sh, &EdgeNoiseData::m_noise_hi, &EdgeNoiseData::m_max_hi,
    &EdgeNoiseData::m_min_hi, &EdgeNoiseData::m_min_sh,   &EdgeNoiseData::m_max_sh,   &EdgeNoiseData::m_min,
    &EdgeNoiseData::m_max,    &EdgeNoiseData::m_level_hi, &EdgeNoiseData::m_level_sh,
};

// Member k holds (k, 10 k, 100 k) times scale, so that every one of the 33 doubles differs.
EdgeNoiseData Numbered(double scale)
{
    EdgeNoiseData noise{};
    for (size_t k = 0; k < std::size(kMembers); ++k)
        noise.*kMembers[k] = {scale * k, scale * 10 * k, scale * 100 * k};
    return noise;
}

} // namespace

TEST(EdgeNoiseArithmetic, AddsAndDividesEveryDoubleMemberByMember)
{
    EdgeNoiseData sum = Numbered(1.0);
    sum += Numbered(3.0); // (4 k, 40 k, 400 k)
    sum /= 8.0;           // (k / 2, 5 k, 50 k)
    for (size_t k = 0; k < std::size(kMembers); ++k)
    {
        const RGBTriple& t = sum.*kMembers[k];
        EXPECT_EQ(t.r, 0.5 * k) << k;
        EXPECT_EQ(t.g, 5.0 * k) << k;
        EXPECT_EQ(t.b, 50.0 * k) << k;
    }
}
