/*
 * Summarises MTF values across the image field. Calculate sorts the points by distance and takes
 * the extreme points, the mean and the sample standard deviation. Fit then fits a straight line
 * per channel through all points. BinPoints averages the points into kBins distance bins and fills
 * the empty ones from that line or by interpolation. Fit fits a degree 6 polynomial through the
 * bins and samples it kSamples times. BinPoints needs the sorted order that Calculate sets up
 * first.
 */
#include "engine/field_curve.h"

#include "engine/poly_fit.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

namespace
{

// Member pointers let one loop treat r, g and b alike.
double RGBTriple::*const kChannels[] = {&RGBTriple::r, &RGBTriple::g, &RGBTriple::b};

double MaxChannel(const RGBTriple& t)
{
    return std::max({t.r, t.g, t.b});
}

double MinChannel(const RGBTriple& t)
{
    return std::min({t.r, t.g, t.b});
}

// The distance bin of a point; a distance of 1 or more (outside any image) goes to the last.
unsigned DistanceBin(double distance)
{
    // A distance of 0.4037 gives trunc(80.74), so bin 80; negative or NaN distances fail bin > 0
    // and go to bin 0.
    const double bin = std::trunc(distance * CFieldCurve::kBins);
    if (!(bin > 0.0))
        return 0;
    return bin >= CFieldCurve::kBins - 1 ? CFieldCurve::kBins - 1 : static_cast<unsigned>(bin);
}

// Fits each channel of values against x with k coefficients; triple j holds the x^j ones.
template <class Values>
std::vector<RGBTriple> FitChannels(const std::vector<double>& x, const Values& values, unsigned k)
{
    std::vector<RGBTriple> coefficients(k);
    std::vector<double> y(x.size());
    for (double RGBTriple::*channel : kChannels)
    {
        for (size_t i = 0; i < x.size(); ++i)
            y[i] = values[i].*channel;
        const std::vector<double> fitted = PolyFit(x, y, k);
        for (unsigned j = 0; j < k; ++j)
            coefficients[j].*channel = fitted[j];
    }
    return coefficients;
}

} // namespace

void CFieldCurve::Calculate()
{
    if (m_points.empty())
    {
        // Nothing left to draw: a plot must not go on showing the points that were there.
        *this = CFieldCurve();
        return;
    }
    // Sorting puts each bin's points in one consecutive run, which BinPoints relies on; ties are
    // broken by red MTF.
    std::sort(m_points.begin(), m_points.end(), [](const FieldCurvePoint& a, const FieldCurvePoint& b) {
        return a.m_distance < b.m_distance || (a.m_distance == b.m_distance && a.m_mtf.r < b.m_mtf.r);
    });

    // The extremes are whole points, chosen by their largest or smallest channel; the strict
    // comparisons keep the first such point.
    m_max = m_min = m_points.front().m_mtf;
    RGBTriple sum;
    for (const FieldCurvePoint& point : m_points)
    {
        if (MaxChannel(point.m_mtf) > MaxChannel(m_max))
            m_max = point.m_mtf;
        if (MinChannel(point.m_mtf) < MinChannel(m_min))
            m_min = point.m_mtf;
        sum = sum + point.m_mtf;
    }
    const double count = static_cast<double>(m_points.size());
    m_mean = DivScalar(sum, count);
    RGBTriple squares;
    for (const FieldCurvePoint& point : m_points)
    {
        const RGBTriple d = m_mean - point.m_mtf;
        squares = squares + d * d;
    }
    // The count - 1 divisor would be zero for one point, hence the explicit zero.
    m_sd = m_points.size() > 1 ? Sqrt(DivScalar(squares, count - 1)) : RGBTriple{};

    try
    {
        Fit();
    }
    catch (const std::exception&)
    {
        m_coefficients.clear(); // the plot then draws no fitted curve
    }
}

void CFieldCurve::Fit()
{
    std::vector<double> distances;
    std::vector<RGBTriple> mtf;
    for (const FieldCurvePoint& point : m_points)
    {
        distances.push_back(point.m_distance);
        mtf.push_back(point.m_mtf);
    }
    // The line's x^0 triple comes first, so line[0] is the intercept and line[1] the slope; it
    // supplies the bins outside the data.
    const std::vector<RGBTriple> line = FitChannels(distances, mtf, 2);

    std::array<RGBTriple, kBins> bins{};
    BinPoints(bins, line[1], line[0]);
    std::vector<double> x(kBins);
    for (unsigned i = 0; i < kBins; ++i)
        x[i] = static_cast<double>(i) / kBins;
    std::vector<RGBTriple> coefficients = FitChannels(x, bins, kCoefficients);

    std::vector<RGBTriple> curve(kSamples);
    for (unsigned i = 0; i < kSamples; ++i)
    {
        // The samples run from 0 to 399/400; each coefficient is multiplied by the running power
        // of xi.
        const double xi = static_cast<double>(i) / kSamples;
        double power = 1.0;
        for (const RGBTriple& c : coefficients)
        {
            curve[i] = curve[i] + MulScalar(c, power);
            power *= xi;
        }
    }
    // The members are assigned only after every allocation has succeeded, so a throw leaves the
    // previous curve in place.
    m_coefficients = std::move(coefficients);
    m_curve = std::move(curve);
}

void CFieldCurve::BinPoints(std::array<RGBTriple, kBins>& out, const RGBTriple& slope,
                            const RGBTriple& intercept) const
{
    if (m_points.empty())
        return;
    std::vector<std::pair<unsigned, unsigned>> gaps;
    std::optional<unsigned> previous;
    const unsigned first = DistanceBin(m_points.front().m_distance);
    for (size_t i = 0; i < m_points.size();)
    {
        const unsigned bin = DistanceBin(m_points[i].m_distance);
        RGBTriple sum;
        size_t count = 0;
        // The inner loop consumes one bin's run, and the outer loop resumes at the next bin.
        for (; i < m_points.size() && DistanceBin(m_points[i].m_distance) == bin; ++i, ++count)
            sum = sum + m_points[i].m_mtf;
        out[bin] = DivScalar(sum, static_cast<double>(count));
        // For example, runs in bins 3, 4 and 9 record the gap (4, 9).
        if (previous && bin > *previous + 1)
            gaps.emplace_back(*previous, bin);
        previous = bin;
    }
    // The loop ran at least once because m_points is not empty, so previous holds a value.
    const unsigned last = *previous;

    // Empty bins left at zero would pull the fit down to zero, as if the corners were blurred.
    if (first == last)
    {
        // One bin holds every point, and their line has no slope to speak of: their mean.
        for (unsigned i = 0; i < kBins; ++i)
            out[i] = out[first];
        return;
    }
    const auto line = [&](unsigned i) { return MulScalar(slope, static_cast<double>(i) / kBins) + intercept; };
    if (gaps.empty())
    {
        for (unsigned i = 0; i < first; ++i)
            out[i] = line(i);
        for (unsigned i = last + 1; i < kBins; ++i)
            out[i] = line(i);
        return;
    }

    for (unsigned i = 0; i < gaps.front().first; ++i)
        out[i] = line(i);
    for (unsigned i = gaps.back().second; i < kBins; ++i)
        out[i] = line(i);
    // Linear interpolation between the means at the gap's ends: for the gap (4, 9), bin 6 gets
    // out[4] + (out[9] - out[4]) * 2 / 5.
    for (const auto& [b, c] : gaps)
        for (unsigned i = b + 1; i < c; ++i)
            out[i] = out[b] + DivScalar(MulScalar(out[c] - out[b], i - b), c - b);
}
