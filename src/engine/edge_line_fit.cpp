/*
 * Least-squares fit of edge position against row index, with the RMS scatter of the positions
 * about the line.
 */
#include "engine/edge_line_fit.h"

#include "engine/edge_row.h"

#include <cmath>

double FitEdgeLine(unsigned count, const EdgeRow* rows, double* slope, double* intercept)
{
    double sum_x = 0.0, sum_y = 0.0;
    for (unsigned i = 0; i < count; ++i)
    {
        sum_x += i;
        sum_y += rows[i].m_position;
    }
    const double mean_x = sum_x / count, mean_y = sum_y / count;

    double sxy = 0.0, sxx = 0.0;
    for (unsigned i = 0; i < count; ++i)
    {
        // Rows 0, 1, 2 at positions 5, 6, 7 give sxy = sxx = 2, slope 1 and intercept (18 - 3) / 3
        // = 5.
        sxy += (rows[i].m_position - mean_y) * (i - mean_x);
        sxx += (i - mean_x) * (i - mean_x);
    }
    *slope = sxy / sxx;
    *intercept = (sum_y - *slope * sum_x) / count;

    double squares = 0.0;
    for (unsigned i = 0; i < count; ++i)
    {
        const double e = rows[i].m_position - (*slope * i + *intercept);
        squares += e * e;
    }
    return std::sqrt(squares / count);
}
