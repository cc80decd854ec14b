#pragma once

#include "engine/rgb_triple.h"

#include <array>
#include <vector>

// One ROI on a field curve: its relative distance from the image centre and its MTF per
// colour channel at the curve's frequency.
struct FieldCurvePoint
{
    double m_distance = 0.0; // 0 at the centre, below 1 in the corners
    RGBTriple m_mtf;
};

// The MTF of a set of ROIs at one frequency against the relative distance from the image
// centre, with a smooth polynomial fitted through the points and simple statistics.
class CFieldCurve
{
public:
    static constexpr unsigned kBins = 200;        // distance bins of the polynomial fit
    static constexpr unsigned kCoefficients = 7;  // degree 6
    static constexpr unsigned kSamples = 400;     // m_curve holds the polynomial at i / kSamples

    // Sorts the points and computes the statistics, the fit and the samples. With no points
    // the curve is emptied: no coefficients, no samples, zero statistics. When a fit fails
    // m_coefficients is emptied and m_curve kept.
    void Calculate();

    // Averages the sorted points into distance bins. Where points leave gaps, the bins
    // before the first gap and from the end of the last one on take the line
    // slope * x + intercept, and each gap is interpolated between its ends. Without a gap,
    // the bins below the first bin with points and above the last take the line; when all
    // points share one bin, every bin takes their mean.
    void BinPoints(std::array<RGBTriple, kBins>& out, const RGBTriple& slope, const RGBTriple& intercept) const;

    std::vector<FieldCurvePoint> m_points;
    std::vector<RGBTriple> m_coefficients; // x^0 first, per channel
    std::vector<RGBTriple> m_curve;
    RGBTriple m_max;  // the point whose largest channel is the highest
    RGBTriple m_min;  // the point whose smallest channel is the lowest
    RGBTriple m_mean;
    RGBTriple m_sd;   // sample standard deviation per channel; 0 for a single point

private:
    // The fit and the samples; throws when memory runs out.
    void Fit();
};
