#include "engine/edge_measurement.h"

#include "engine/chromatic_data.h"
#include "engine/edge_quality.h"
#include "engine/esf_builder.h"
#include "engine/pixel_block.h"

CChromaticData* MeasureEdgeROI(const uint8_t* data, int width, int x, int y, unsigned w, unsigned h,
                               unsigned BinCount, int RangeMin, int RangeMax, int* Residual, float* Angle,
                               double EdgeStart[2], double EdgeEnd[2], float* Cut, double* SD, EdgeNoiseData* Noise,
                               int Interpolation, bool LinearRegression, bool DFTCorrection, int EdgeDetection,
                               int DifferenceSheme, bool LSFMaxAlign, bool HammingOn, int* Orientation,
                               int* Overexposed, int* Underexposed, int QualityThreshold, unsigned MaxCut,
                               double AngleMin, double AngleMax, double HammingR, double Gamma, double MaxSD,
                               double Desharp)
{
    PixelBlock block(data, width, x, y, w, h);
    block.Linearize(1.0 / Gamma);
    *Orientation = block.GetOrientation();
    block.Turn(*Orientation);
    block.CountClipped(Overexposed, Underexposed);
    if (!PassesEdgeQuality(block, QualityThreshold))
        return nullptr;

    std::unique_ptr<CChromaticData> record =
        BuildESF(block.m_pixels.data(), block.m_width, block.m_height, BinCount, RangeMin, RangeMax, Residual, Angle,
                 EdgeStart, EdgeEnd, Cut, SD, Noise, Interpolation, LinearRegression, EdgeDetection, LSFMaxAlign,
                 AngleMin, AngleMax);
    if (!record || *Cut > static_cast<float>(MaxCut) || *SD > MaxSD)
        return nullptr;
    // A channel whose ESF ends are equal cannot be normalised: no result.
    if (!record->ComputeCurves(DifferenceSheme, HammingOn, HammingR, DFTCorrection, Desharp))
        return nullptr;
    return record.release();
}
