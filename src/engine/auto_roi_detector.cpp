/*
 * Constructs the detector: the cell grid and half diagonal come from the clamped sizes, then the
 * cell map and, from it, its summed-area table.
 */
#include "engine/auto_roi_detector.h"

#include <algorithm>
#include <cmath>

// Partial cells are dropped: a 100-pixel width gives 12 columns, leaving 4 pixels unscanned.
CAutoROIDetector::CAutoROIDetector(const uint8_t* data, int width, int height, double MinDist, double MaxDist,
                                   int EdgeOrient)
    // A negative size is an empty image: nothing to scan.
    : m_width(static_cast<unsigned>(std::max(width, 0))), m_height(static_cast<unsigned>(std::max(height, 0))),
      m_cols(m_width / kCellSize), m_rows(m_height / kCellSize), m_cell_count(m_cols * m_rows),
      m_min_dist(MinDist), m_max_dist(MaxDist),
      m_half_diagonal(0.5 * std::sqrt(static_cast<double>(m_cols) * m_cols + static_cast<double>(m_rows) * m_rows)),
      m_edge_orient(EdgeOrient)
{
    mp_cells = BuildCellMap(data);
    mp_integral = BuildSummedAreaTable(mp_cells.get());
}
