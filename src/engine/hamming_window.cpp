#include "engine/hamming_window.h"

#include <algorithm>
#include <cmath>

HammingWindow::HammingWindow(double centre, unsigned count) : m_weights(count), m_count(count), m_centre(centre)
{
    // The radius reaches the farther end, so the window is not symmetric unless centred.
    const double radius = std::max(centre - 1.0, count - centre);
    for (unsigned i = 0; i < count; ++i)
        m_weights[i] = 0.54 + 0.46 * std::cos((i + 1 - centre) * M_PI / radius);
}
