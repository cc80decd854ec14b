#include "engine/dft_transform.h"

#include "engine/dft_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{

// Frequencies summed together: their twelve running sums (cosine and sine, three channels)
// stay in the first-level cache while the tables stream by row.
constexpr unsigned kBlock = 128;
// Samples added to the running sums per pass, one after the other.
constexpr unsigned kSamplesPerPass = 4;

struct BlockSums
{
    double cr[kBlock] = {}, sr[kBlock] = {}, cg[kBlock] = {}, sg[kBlock] = {}, cb[kBlock] = {}, sb[kBlock] = {};
};

// Adds the terms of `count` consecutive samples from j on to every sum of the block, in
// sample order; with a constant count each sum is loaded and stored once per pass.
template <unsigned count>
inline void AddSamples(BlockSums& sums, const RGBTriple* lsf, unsigned n, unsigned j, unsigned k0, unsigned width)
{
    const double* c[count];
    const double* s[count];
    for (unsigned q = 0; q < count; ++q)
    {
        c[q] = &g_dft_cos[static_cast<size_t>(j + q) * n + k0];
        s[q] = &g_dft_sin[static_cast<size_t>(j + q) * n + k0];
    }
    for (unsigned t = 0; t < width; ++t)
    {
        double cr = sums.cr[t], sr = sums.sr[t], cg = sums.cg[t], sg = sums.sg[t], cb = sums.cb[t], sb = sums.sb[t];
        for (unsigned q = 0; q < count; ++q)
        {
            const RGBTriple& l = lsf[j + q];
            cr += l.r * c[q][t];
            sr += l.r * s[q][t];
            cg += l.g * c[q][t];
            sg += l.g * s[q][t];
            cb += l.b * c[q][t];
            sb += l.b * s[q][t];
        }
        sums.cr[t] = cr, sums.sr[t] = sr, sums.cg[t] = cg, sums.sg[t] = sg, sums.cb[t] = cb, sums.sb[t] = sb;
    }
}

inline double Modulus(double c, double s) { return std::sqrt(c * c + s * s); }

} // namespace

// The phase of (k, j) equals the phase of (j, k) to the bit (it is made from the integer
// k * j), so row j of the tables holds sample j's terms for consecutive frequencies and is
// read front to back. Each sum still adds its terms one by one in sample order, as a plain
// loop over the samples does; the loop over frequencies becomes vector multiplies and adds
// (never fused: the engine is built without contraction). Built for processors with and
// without 256-bit vectors; both give the same bits.
__attribute__((target_clones("avx2", "default"))) void TransformLSF(const RGBTriple* lsf, RGBTriple* mtf, unsigned n)
{
    for (unsigned k0 = 0; k0 < n; k0 += kBlock)
    {
        const unsigned width = std::min(kBlock, n - k0);
        BlockSums sums;
        unsigned j = 0;
        for (; j + kSamplesPerPass <= n; j += kSamplesPerPass)
            AddSamples<kSamplesPerPass>(sums, lsf, n, j, k0, width);
        for (; j < n; ++j)
            AddSamples<1>(sums, lsf, n, j, k0, width);
        for (unsigned t = 0; t < width; ++t)
            mtf[k0 + t] = {Modulus(sums.cr[t], sums.sr[t]), Modulus(sums.cg[t], sums.sg[t]),
                           Modulus(sums.cb[t], sums.sb[t])};
    }
}
