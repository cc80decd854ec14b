/*
 * Converts an image of interleaved 3-byte pixels into one grey byte per pixel, the truncated mean
 * of its three bytes, and records the darkest, brightest and middle grey levels.
 */
#include "engine/auto_roi_detector.h"

#include <algorithm>
#include <cstddef>

std::unique_ptr<uint8_t[]> CAutoROIDetector::BuildGreyImage(const uint8_t* data)
{
    const ptrdiff_t count = static_cast<ptrdiff_t>(m_width) * m_height;
    // Left uninitialised: every byte is written below.
    std::unique_ptr<uint8_t[]> grey(new uint8_t[count]);
    uint8_t* out = grey.get();
    m_min_grey = 255;
    m_max_grey = 0;
#pragma omp parallel
    {
        // Each thread keeps its own extremes and merges them once under the critical section.
        uint8_t lowest = 255;
        uint8_t highest = 0;
#pragma omp for schedule(static)
        for (ptrdiff_t i = 0; i < count; ++i)
        {
            const uint8_t* p = data + 3 * i;
            // The sum is at most 765, so it fits in an int; 10, 10 and 11 give 31 / 3 = 10.
            const uint8_t level = static_cast<uint8_t>((p[0] + p[1] + p[2]) / 3);
            out[i] = level;
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
#pragma omp critical
        {
            m_min_grey = std::min(m_min_grey, lowest);
            m_max_grey = std::max(m_max_grey, highest);
        }
    }
    // 0 and 255 give 127.
    m_mid_grey = static_cast<uint8_t>((m_min_grey + m_max_grey) / 2);
    return grey;
}
