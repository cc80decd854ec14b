/*
 * Turns a block into an ESF record: the edge line is located and fitted, its angle checked against
 * the limits, the samples interpolated or binned, and the cut share computed. With a residual
 * buffer the residual image and the noise figures are added as well.
 */
#include "engine/esf_builder.h"

#include "engine/chromatic_data.h"
#include "engine/edge_location.h"
#include "engine/edge_noise.h"
#include "engine/edge_residual.h"
#include "engine/esf_construction.h"

#include <cmath>

std::unique_ptr<CChromaticData> BuildESF(const int* pixels, unsigned n, unsigned m, unsigned BinCount, int RangeMin,
                                         int RangeMax, int* Residual, float* Angle, double EdgeStart[2],
                                         double EdgeEnd[2], float* Cut, double* SD, EdgeNoiseData* Noise,
                                         int Interpolation, bool LinearRegression, int EdgeDetection,
                                         bool LSFMaxAlign, double AngleMin, double AngleMax)
{
    std::vector<EdgeRow> rows;
    EdgeLine line;
    if (!LocateEdgeLine(pixels, n, m, EdgeDetection, &rows, &line))
        return nullptr;
    *SD = line.residual;
    // The angle is the negated arctangent of the slope in pixels per row, in radians.
    const float a = static_cast<float>(-std::atan(line.slope));
    *Angle = a;
    // With LinearRegression each row's own position gives way to the fitted line's, so the
    // sampling follows a straight edge.
    if (LinearRegression)
    {
        for (unsigned r = 0; r < m; ++r)
            rows[r].m_position = line.slope * r + line.intercept;
    }
    EdgeStart[0] = line.intercept;
    EdgeStart[1] = 0.0;
    EdgeEnd[0] = line.slope * (m - 1) + line.intercept;
    EdgeEnd[1] = m - 1;

    const double magnitude = std::fabs(static_cast<double>(a));
    if (magnitude < AngleMin || magnitude > AngleMax)
        return nullptr;

    auto record = std::make_unique<CChromaticData>(BinCount, RangeMin, RangeMax);
    unsigned cut = 0;
    // Cut becomes a percentage of m * BinCount: 12 missing with m = 4 and 100 bins gives 3.
    if (Interpolation == 0)
        cut = InterpolateESF(rows, a, record.get());
    else if (!BinESF(rows, line.slope, LSFMaxAlign, record.get(), &cut))
        return nullptr;
    *Cut = static_cast<float>(cut) * 100.0f / static_cast<float>(m * BinCount);

    if (Residual == nullptr)
        return record;
    if (!WriteEdgeResidual(rows, *record, Residual) || !ComputeEdgeNoise(rows, Noise))
        return nullptr;
    return record;
}
