#include "engine/edge_row.h"

#include "engine/hamming_window.h"
#include "engine/luminance.h"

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
