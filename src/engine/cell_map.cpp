/*
 * Turns a grey image into the cell map and answers box sums over it. BuildCellMap makes the grey
 * image, which sets the middle level, and ClassifyCells rates each 8 x 8 cell by its lowest and
 * highest grey level. The summed-area table built from the map then lets BoxSum add any rectangle
 * of cells with four lookups.
 */
#include "engine/auto_roi_detector.h"

#include <algorithm>

std::unique_ptr<uint8_t[]> CAutoROIDetector::BuildCellMap(const uint8_t* data)
{
    // The grey image lives only until the cells are classified.
    const std::unique_ptr<uint8_t[]> grey = BuildGreyImage(data);
    return ClassifyCells(grey.get());
}

std::unique_ptr<uint8_t[]> CAutoROIDetector::ClassifyCells(const uint8_t* grey) const
{
    std::unique_ptr<uint8_t[]> cells(new uint8_t[m_cell_count]);
    uint8_t* out = cells.get();
#pragma omp parallel for schedule(static)
    // Rows are split among OpenMP threads, and each thread writes only its own row of cells.
    for (int row = 0; row < static_cast<int>(m_rows); ++row)
    {
        const uint8_t* top = grey + static_cast<size_t>(row) * kCellSize * m_width;
        for (unsigned col = 0; col < m_cols; ++col)
        {
            uint8_t lowest = 255;
            uint8_t highest = 0;
            for (unsigned y = 0; y < kCellSize; ++y)
            {
                const uint8_t* p = top + static_cast<size_t>(y) * m_width + col * kCellSize;
                for (unsigned x = 0; x < kCellSize; ++x)
                {
                    lowest = std::min(lowest, p[x]);
                    highest = std::max(highest, p[x]);
                }
            }
            // A cell touching the middle level counts as mixed.
            out[static_cast<size_t>(row) * m_cols + col] =
                highest < m_mid_grey ? kDarkCell : (lowest > m_mid_grey ? kLightCell : kMixedCell);
        }
    }
    return cells;
}

std::unique_ptr<uint32_t[]> CAutoROIDetector::BuildSummedAreaTable(const uint8_t* cells) const
{
    std::unique_ptr<uint32_t[]> table(new uint32_t[m_cell_count]);
    uint32_t* out = table.get();
    for (unsigned row = 0; row < m_rows; ++row)
    {
        uint32_t row_sum = 0;
        for (unsigned col = 0; col < m_cols; ++col)
        {
            const size_t i = static_cast<size_t>(row) * m_cols + col;
            row_sum += cells[i];
            // The row's running sum plus the entry above, so out[i] totals the rectangle from (0,
            // 0) to this cell.
            out[i] = row_sum + (row > 0 ? out[i - m_cols] : 0);
        }
    }
    return table;
}

uint32_t CAutoROIDetector::SummedArea(unsigned col, unsigned row) const
{
    // Column or row -1 arrives wrapped around to the largest unsigned value.
    if (col >= m_cols || row >= m_rows)
        return 0;
    return mp_integral[static_cast<size_t>(row) * m_cols + col];
}

uint32_t CAutoROIDetector::BoxSum(unsigned c0, unsigned r0, unsigned c1, unsigned r1) const
{
    // Inclusion-exclusion; with c0 or r0 at 0 the minus-one lookups wrap, and SummedArea gives 0
    // for them.
    return SummedArea(c1, r1) - SummedArea(c1, r0 - 1) - SummedArea(c0 - 1, r1) + SummedArea(c0 - 1, r0 - 1);
}
