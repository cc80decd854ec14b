/*
 * Runs one slanted-edge measurement on a rectangle of an RGB image. The block is linearised,
 * turned so its light side lies right, counted for clipping, tested for edge quality and handed to
 * the ESF builder, whose record then computes its curves. The second overload packs its loose
 * arguments into a parameter set and a MeasuredEdge, calls the first, copies the outputs back and
 * gives the record to the caller.
 */
#include "engine/edge_measurement.h"

#include "engine/chromatic_data.h"
#include "engine/edge_quality.h"
#include "engine/esf_builder.h"
#include "engine/pixel_block.h"

#include <algorithm>

std::unique_ptr<CChromaticData> MeasureEdgeROI(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h,
                                               const MeasurementParameters& p, int* Residual, MeasuredEdge& edge)
{
    PixelBlock block(data, width, x, y, w, h);
    block.Linearize(1.0 / p.Gamma);
    edge.Orientation = block.GetOrientation();
    // Turning comes before the quality test, which reads the rows of the turned block, and the
    // orientation is stored first so that it reaches the caller even when the measurement stops.
    block.Turn(edge.Orientation);
    block.CountClipped(&edge.Overexposed, &edge.Underexposed);
    if (!PassesEdgeQuality(block, p.QualityThreshold))
        return nullptr;

    std::unique_ptr<CChromaticData> record =
        BuildESF(block.m_pixels.data(), block.m_width, block.m_height, p.BinCount, p.RangeMin, p.RangeMax, Residual,
                 &edge.Angle, edge.EdgeStart, edge.EdgeEnd, &edge.Cut, &edge.SD, &edge.Noise, p.Interpolation,
                 p.LinearRegression, p.EdgeDetection, p.LSFMaxAlign, p.AngleMin, p.AngleMax);
    // A record is dropped when too many ESF samples were missing or the edge line scatters too
    // much; the values that decided it stay in edge.
    if (!record || edge.Cut > static_cast<float>(p.MaxCut) || edge.SD > p.MaxSD)
        return nullptr;
    // A channel whose ESF ends are equal cannot be normalised: no result.
    if (!record->ComputeCurves(p))
        return nullptr;
    return record;
}

CChromaticData* MeasureEdgeROI(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h,
                               unsigned BinCount, int RangeMin, int RangeMax, int* Residual, float* Angle,
                               double EdgeStart[2], double EdgeEnd[2], float* Cut, double* SD, EdgeNoiseData* Noise,
                               int Interpolation, bool LinearRegression, bool DFTCorrection, int EdgeDetection,
                               int DifferenceSheme, bool LSFMaxAlign, bool HammingOn, int* Orientation,
                               int* Overexposed, int* Underexposed, int QualityThreshold, unsigned MaxCut,
                               double AngleMin, double AngleMax, double HammingR, double Gamma, double MaxSD,
                               double Desharp)
{
    // CalculationParameters covers the curve settings, and the limits below are set on its result
    // afterwards.
    MeasurementParameters parameters =
        CalculationParameters(BinCount, RangeMin, RangeMax, Interpolation, LinearRegression, DFTCorrection,
                              EdgeDetection, DifferenceSheme, LSFMaxAlign, HammingOn, HammingR, Gamma);
    parameters.Desharp = Desharp;
    parameters.QualityThreshold = QualityThreshold;
    parameters.MaxCut = MaxCut;
    parameters.AngleMin = AngleMin;
    parameters.AngleMax = AngleMax;
    parameters.MaxSD = MaxSD;
    // The outputs start as the caller's, so that those the measurement does not reach stay so.
    MeasuredEdge edge;
    edge.Angle = *Angle;
    std::copy(EdgeStart, EdgeStart + 2, edge.EdgeStart);
    std::copy(EdgeEnd, EdgeEnd + 2, edge.EdgeEnd);
    edge.Cut = *Cut;
    edge.SD = *SD;
    // Noise is optional here: without it edge keeps its default block and nothing is copied back.
    if (Noise)
        edge.Noise = *Noise;
    std::unique_ptr<CChromaticData> record = MeasureEdgeROI(data, width, x, y, w, h, parameters, Residual, edge);
    *Angle = edge.Angle;
    std::copy(edge.EdgeStart, edge.EdgeStart + 2, EdgeStart);
    std::copy(edge.EdgeEnd, edge.EdgeEnd + 2, EdgeEnd);
    *Cut = edge.Cut;
    *SD = edge.SD;
    if (Noise)
        *Noise = edge.Noise;
    *Orientation = edge.Orientation;
    *Overexposed = edge.Overexposed;
    *Underexposed = edge.Underexposed;
    // release hands the caller the record, or null when the measurement stopped.
    return record.release();
}
