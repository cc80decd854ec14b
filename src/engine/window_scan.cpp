#include "engine/auto_roi_detector.h"
#include "engine/parallel_errors.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Seven mixed cells: 7 x 128, with room for the rounding of a band average.
bool IsMixedLine(uint32_t sum)
{
    return sum >= 896 && sum <= 902;
}

// One band all dark and the other all light.
bool IsStep(uint32_t first_band, uint32_t second_band)
{
    return (first_band == 0 && second_band >= 255) || (first_band >= 255 && second_band == 0);
}

} // namespace

int CAutoROIDetector::FacingStrength(unsigned first_band, unsigned second_band, bool beyond_centre,
                                     int light_facing_bit, int dark_facing_bit) const
{
    // The first band (left or top) lies towards the centre on the far side of it.
    const bool dark_first = first_band == 0;
    const bool dark_faces_centre = dark_first == beyond_centre;
    const int bit = dark_faces_centre ? dark_facing_bit : light_facing_bit;
    if (!(m_edge_orient & bit))
        return 0;
    return static_cast<int>(std::max(first_band, second_band) - std::min(first_band, second_band));
}

int CAutoROIDetector::TestWindow(unsigned col, unsigned row) const
{
    const uint32_t left = BoxSum(col, row, col + 2, row + 6) / 21;
    const uint32_t right = BoxSum(col + 4, row, col + 6, row + 6) / 21;
    const uint32_t top = BoxSum(col, row, col + 6, row + 2) / 21;
    const uint32_t bottom = BoxSum(col, row + 4, col + 6, row + 6) / 21;
    const uint32_t middle_column = BoxSum(col + 3, row, col + 3, row + 6);
    const uint32_t middle_row = BoxSum(col, row + 3, col + 6, row + 3);

    if (IsMixedLine(middle_column) && IsStep(left, right))
        return FacingStrength(left, right, col + 3 > m_cols / 2, kVerticalLightFacing, kVerticalDarkFacing);
    if (IsMixedLine(middle_row) && IsStep(top, bottom))
        return FacingStrength(top, bottom, row + 3 > m_rows / 2, kHorizontalLightFacing, kHorizontalDarkFacing);
    return 0;
}

bool CAutoROIDetector::InSearchRange(unsigned col, unsigned row) const
{
    // The window's middle cell against the centre cell.
    const int dx = static_cast<int>(m_cols / 2) - static_cast<int>(col) - 3;
    const int dy = static_cast<int>(m_rows / 2) - static_cast<int>(row) - 3;
    const double rel = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) / m_half_diagonal;
    return rel >= m_min_dist && rel <= m_max_dist;
}

void CAutoROIDetector::FindCandidates(unsigned grid, std::vector<size_t>& out, unsigned per_bucket) const
{
    // (strength, pixel index) of the windows that passed, per bucket.
    using Entry = std::pair<int, size_t>;
    std::vector<std::vector<Entry>> buckets(static_cast<size_t>(grid) * grid);
    const unsigned rows_per_bucket = (m_rows + grid - 1) / grid;
    const unsigned cols_per_bucket = (m_cols + grid - 1) / grid;
    // A window ending at the last cell row or column is not tested.
    const int last_row = static_cast<int>(m_rows) - static_cast<int>(kWindowCells) - 1;
    const int last_col = static_cast<int>(m_cols) - static_cast<int>(kWindowCells) - 1;

    ParallelErrors errors;
#pragma omp parallel for schedule(static)
    for (int r = 0; r <= last_row; ++r)
    {
        const unsigned row = static_cast<unsigned>(r);
        for (unsigned col = 0; static_cast<int>(col) <= last_col; ++col)
        {
            if (!InSearchRange(col, row))
                continue;
            const int strength = TestWindow(col, row);
            if (strength == 0)
                continue;
            const size_t index = kCellSize * (static_cast<size_t>(row) * m_width + col);
            const size_t bucket = static_cast<size_t>(row / rows_per_bucket) * grid + col / cols_per_bucket;
#pragma omp critical
            errors.Run([&] { buckets[bucket].emplace_back(strength, index); });
        }
    }
    errors.Rethrow();

    // A full bucket keeps its strongest windows, ties to the lowest and rightmost. The others
    // keep the scan's row-by-row order, which threads appending at once would have shuffled.
#pragma omp parallel for schedule(static)
    for (int b = 0; b < static_cast<int>(buckets.size()); ++b)
    {
        std::vector<Entry>& bucket = buckets[b];
        if (bucket.size() > per_bucket)
            std::sort(bucket.begin(), bucket.end(), [](const Entry& a, const Entry& e) { return a > e; });
        else
            std::sort(bucket.begin(), bucket.end(), [](const Entry& a, const Entry& e) { return a.second < e.second; });
    }

    for (const std::vector<Entry>& bucket : buckets)
        for (size_t i = 0; i < std::min<size_t>(bucket.size(), per_bucket); ++i)
            out.push_back(bucket[i].second);
}
