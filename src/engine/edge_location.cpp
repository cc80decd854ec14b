#include "engine/edge_location.h"

#include "engine/edge_line_fit.h"
#include "engine/hamming_window.h"
#include "engine/mid_level.h"

#include <cstddef>

namespace
{

bool LocateByCentroid(std::vector<EdgeRow>& rows)
{
    for (EdgeRow& row : rows)
        if (!row.LocateEdgeCentroid())
            return false;
    return true;
}

bool LocateByIntensity(std::vector<EdgeRow>& rows, const int* pixels, unsigned width)
{
    int8_t min = 0, max = 0;
    const int mid = MidLevel(pixels, static_cast<size_t>(width) * rows.size(), &min, &max);
    for (EdgeRow& row : rows)
        if (!row.LocateEdgeIntensity(mid))
            return false;
    return true;
}

// A first pass with the window in the middle of every row, then a second one with each
// row's window centred where the first pass's line crosses that row. The line position
// (counted from 0) is used as the window centre (counted from 1) as it is.
bool LocateByWindowedCentroid(std::vector<EdgeRow>& rows, unsigned width)
{
    const HammingWindow middle((width + 1) / 2.0, width);
    for (EdgeRow& row : rows)
        if (!row.LocateEdgeWindowed(middle))
            return false;

    double slope = 0.0, intercept = 0.0;
    FitEdgeLine(static_cast<unsigned>(rows.size()), rows.data(), &slope, &intercept);
    for (size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].LocateEdgeWindowed(HammingWindow(slope * r + intercept, width)))
            return false;
    return true;
}

} // namespace

bool LocateEdgeLine(const int* pixels, unsigned width, unsigned height, int EdgeDetection,
                    std::vector<EdgeRow>* rows, EdgeLine* line)
{
    // A line through fewer than two rows has no slope.
    if (height < 2)
        return false;
    rows->assign(height, EdgeRow{});
    for (unsigned r = 0; r < height; ++r)
    {
        (*rows)[r].m_count = width;
        (*rows)[r].m_pixels = pixels + static_cast<size_t>(r) * width;
    }

    bool located = false;
    switch (EdgeDetection)
    {
    case 1:
        located = LocateByIntensity(*rows, pixels, width);
        break;
    case 2:
        located = LocateByWindowedCentroid(*rows, width);
        break;
    default:
        located = LocateByCentroid(*rows);
        break;
    }
    if (!located)
        return false;
    line->residual = FitEdgeLine(height, rows->data(), &line->slope, &line->intercept);
    return true;
}
