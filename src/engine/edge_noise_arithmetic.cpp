/*
 * Adds and divides noise records member by member so that the figures of several ROIs can be
 * averaged; a table of pointers to members lets one loop apply each operation to all eleven
 * triples.
 */
#include "engine/edge_noise_arithmetic.h"

namespace
{

// Applies op to every triple of the block, with the matching triple of other.
template <class Op>
void ForEachTriple(EdgeNoiseData& noise, const EdgeNoiseData& other, Op op)
{
    RGBTriple EdgeNoiseData::*const members[] = {
        &EdgeNoiseData::m_noise,  &EdgeNoiseData::m_noise_sh, &EdgeNoiseData::m_noise_hi, &EdgeNoiseData::m_max_hi,
        &EdgeNoiseData::m_min_hi, &EdgeNoiseData::m_min_sh,   &EdgeNoiseData::m_max_sh,   &EdgeNoiseData::m_min,
        &EdgeNoiseData::m_max,    &EdgeNoiseData::m_level_hi, &EdgeNoiseData::m_level_sh,
    };
    for (RGBTriple EdgeNoiseData::*member : members)
        noise.*member = op(noise.*member, other.*member);
}

} // namespace

EdgeNoiseData& operator+=(EdgeNoiseData& sum, const EdgeNoiseData& add)
{
    ForEachTriple(sum, add, [](const RGBTriple& a, const RGBTriple& b) { return a + b; });
    return sum;
}

EdgeNoiseData& operator/=(EdgeNoiseData& noise, double n)
{
    // Division passes noise as its own partner, and the lambda ignores the second triple.
    ForEachTriple(noise, noise, [n](const RGBTriple& a, const RGBTriple&) { return DivScalar(a, n); });
    return noise;
}
