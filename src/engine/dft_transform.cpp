#include "engine/dft_transform.h"

#include "engine/dft_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{

// Frequency bins summed side by side; small enough for the sums to stay in registers.
constexpr unsigned kTile = 8;

struct TileSums
{
    double cr[kTile] = {}, sr[kTile] = {}, cg[kTile] = {}, sg[kTile] = {}, cb[kTile] = {}, sb[kTile] = {};
};

// Adds one sample's terms to `width` consecutive frequencies; inlined with the constant
// tile width, the loop becomes vector multiply-adds.
inline void AddSample(TileSums& sums, const RGBTriple& l, const double* c, const double* s, unsigned width)
{
    for (unsigned t = 0; t < width; ++t)
    {
        sums.cr[t] += l.r * c[t];
        sums.sr[t] += l.r * s[t];
        sums.cg[t] += l.g * c[t];
        sums.sg[t] += l.g * s[t];
        sums.cb[t] += l.b * c[t];
        sums.sb[t] += l.b * s[t];
    }
}

} // namespace

// The phase of (k, j) equals the phase of (j, k) to the bit (it is made from the integer
// k * j), so row j of the tables holds sample j's terms for consecutive frequencies.
// Each sum still adds its terms in sample order, exactly as a plain loop over j would,
// while a tile of frequencies is summed at once.
void TransformLSF(const RGBTriple* lsf, RGBTriple* mtf, unsigned n)
{
    for (unsigned k0 = 0; k0 < n; k0 += kTile)
    {
        const unsigned width = std::min(kTile, n - k0);
        TileSums sums;
        for (unsigned j = 0; j < n; ++j)
        {
            const size_t row = static_cast<size_t>(j) * n + k0;
            if (width == kTile)
                AddSample(sums, lsf[j], &g_dft_cos[row], &g_dft_sin[row], kTile);
            else
                AddSample(sums, lsf[j], &g_dft_cos[row], &g_dft_sin[row], width);
        }
        for (unsigned t = 0; t < width; ++t)
            mtf[k0 + t] = {std::sqrt(sums.cr[t] * sums.cr[t] + sums.sr[t] * sums.sr[t]),
                           std::sqrt(sums.cg[t] * sums.cg[t] + sums.sg[t] * sums.sg[t]),
                           std::sqrt(sums.cb[t] * sums.cb[t] + sums.sb[t] * sums.sb[t])};
    }
}
