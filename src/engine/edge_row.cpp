#include "engine/edge_row.h"

#include "engine/hamming_window.h"
#include "engine/luminance.h"
#include "engine/packed_pixel.h"

#include <cmath>

namespace
{

// The locators need two differences at least.
constexpr unsigned kMinLocatableCount = 3;

} // namespace

bool EdgeRow::LocateEdgeCentroid()
{
    if (m_count < kMinLocatableCount)
        return false;
    // The difference between pixels i and i + 1 stands at position i + 0.5.
    double moment = 0.0, sum = 0.0;
    for (unsigned i = 0; i + 1 < m_count; ++i)
    {
        const double d = ExactLuma(m_pixels[i]) - ExactLuma(m_pixels[i + 1]);
        moment += i * d;
        sum += d;
    }
    if (sum == 0.0)
        return false;
    m_position = moment / sum + 0.5;
    return true;
}

bool EdgeRow::LocateEdgeWindowed(const HammingWindow& window)
{
    if (m_count < kMinLocatableCount)
        return false;
    // The normalising sum holds the first difference twice, once under the first weight:
    // the method's own definition, kept as it is.
    double moment = 0.0;
    double sum = (ExactLuma(m_pixels[1]) - ExactLuma(m_pixels[0])) * window[0];
    for (unsigned i = 1; i < m_count; ++i)
    {
        const double d = ExactLuma(m_pixels[i]) - ExactLuma(m_pixels[i - 1]);
        moment += (i + 1) * d * window[i];
        sum += d * window[i];
    }
    if (sum == 0.0)
        return false;
    m_position = moment / sum - 1.5;
    return true;
}

bool EdgeRow::LocateEdgeIntensity(int mid)
{
    if (m_count < kMinLocatableCount || SignedLevel(m_pixels[0]) >= mid)
        return false;
    for (unsigned i = 1; i < m_count; ++i)
    {
        const int b = SignedLevel(m_pixels[i]);
        if (b > mid)
        {
            const int a = SignedLevel(m_pixels[i - 1]);
            m_position = (i - 1) + static_cast<double>(mid - a) / (b - a);
            return true;
        }
    }
    return false;
}

bool EdgeRow::Interpolate(double x, RGBTriple* out) const
{
    if (m_count == 0)
    {
        *out = RGBTriple{};
        return false;
    }
    // Written so that a NaN position also takes the first branch and never reaches the index.
    if (!(x >= 0.0))
    {
        *out = PackedTriple(m_pixels[0]);
        return false;
    }
    if (x >= m_count - 1.0)
    {
        *out = PackedTriple(m_pixels[m_count - 1]);
        return false;
    }
    const unsigned k = static_cast<unsigned>(x);
    const double f = x - k;
    const int p0 = m_pixels[k], p1 = m_pixels[k + 1];
    out->r = PackedRed(p0) + (PackedRed(p1) - PackedRed(p0)) * f;
    out->g = PackedGreen(p0) + (PackedGreen(p1) - PackedGreen(p0)) * f;
    out->b = PackedBlue(p0) + (PackedBlue(p1) - PackedBlue(p0)) * f;
    return true;
}
