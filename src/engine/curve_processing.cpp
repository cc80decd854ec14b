#include "engine/chromatic_data.h"
#include "engine/dft_tables.h"
#include "engine/dft_transform.h"
#include "engine/lsf_difference.h"
#include "engine/luminance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{

int ColourByte(double v)
{
    const double t = v * 255.0 + 0.5;
    if (!(t > 0.0))
        return 0;
    return t >= 255.0 ? 255 : static_cast<int>(t);
}

int PackedColour(const RGBTriple& v)
{
    return (ColourByte(v.r) << 16) | (ColourByte(v.g) << 8) | ColourByte(v.b);
}

double MaxOf(double a, double b, double c) { return std::max(std::max(a, b), c); }
double MinOf(double a, double b, double c) { return std::min(std::min(a, b), c); }

// A channel whose first and last bins are equal cannot be normalised.
bool HasFlatChannel(const CChromaticData& c)
{
    const RGBTriple range = c.m_esf[c.m_count - 1] - c.m_esf[0];
    return range.r == 0.0 || range.g == 0.0 || range.b == 0.0;
}

// Each channel to 0 at the first and 1 at the last bin; the display colours keep the raw ESF.
void NormaliseESF(CChromaticData& c)
{
    const unsigned n = c.m_count;
    const RGBTriple first = c.m_esf[0], last = c.m_esf[n - 1];
    const RGBTriple range = last - first;
    c.m_esf_max = -DBL_MAX;
    c.m_esf_min = DBL_MAX;
    for (unsigned i = 0; i < n; ++i)
    {
        c.m_colors[i] = PackedColour(c.m_esf[i]);
        c.m_esf[i] = (c.m_esf[i] - first) / range;
        const RGBTriple& e = c.m_esf[i];
        const double y = TripleLuma(e);
        c.m_esf_max = std::max(c.m_esf_max, std::max(MaxOf(e.r, e.g, e.b), y));
        c.m_esf_min = std::min(c.m_esf_min, std::min(MinOf(e.r, e.g, e.b), y));
    }
}

// The LSF's variance about its centroid, in square pixels (d is measured from the peak bin p,
// which the centroid's offset M1 / M0 cancels), and the negative area come from the LSF as
// the difference left it; then the LSF is scaled to its luminance peak.
void ScaleLSF(CChromaticData& c, unsigned p, double bpp)
{
    const unsigned n = c.m_count;
    const double peak = TripleLuma(c.m_lsf[p]);
    RGBTriple m0, m1, m2, neg;
    for (unsigned i = 0; i < n; ++i)
    {
        const double d = (static_cast<double>(i) - static_cast<double>(p)) / bpp;
        const RGBTriple l = c.m_lsf[i];
        m2 = m2 + MulScalar(l, d * d);
        m1 = m1 + MulScalar(l, d);
        m0 = m0 + l;
        const RGBTriple share = DivScalar(l, bpp);
        neg.r += l.r < 0.0 ? share.r : 0.0;
        neg.g += l.g < 0.0 ? share.g : 0.0;
        neg.b += l.b < 0.0 ? share.b : 0.0;
        c.m_lsf[i] = DivScalar(l, peak);
    }
    const RGBTriple centroid = m1 / m0;
    c.m_lsf_moment = MulScalar(m2 / m0 - centroid * centroid, n / (n - 1.0));
    c.m_lsf_neg_area = -(neg.r + neg.g + neg.b) / 3;
}

double HammingWeight(double t)
{
    if (t <= -1.0 || t >= 1.0)
        return 0.0;
    return 0.54 + 0.46 * std::cos(M_PI * t);
}

// Centred on the middle bin, that is position 0 of the range, not on the LSF peak.
void WindowLSF(CChromaticData& c, double w, double radius)
{
    const unsigned n = c.m_count;
    for (unsigned i = 0; i < n; ++i)
    {
        const double t = (static_cast<double>(i) - static_cast<double>(n / 2)) * w / radius;
        c.m_lsf[i] = MulScalar(c.m_lsf[i], HammingWeight(t));
    }
}

void ComputeChromaticAberration(CChromaticData& c, double w)
{
    c.m_ca_area = 0.0;
    for (unsigned i = 0; i < c.m_count; ++i)
    {
        const RGBTriple& e = c.m_esf[i];
        c.m_ca[i] = MaxOf(std::fabs(e.r - e.g), std::fabs(e.r - e.b), std::fabs(e.g - e.b));
        c.m_ca_area += c.m_ca[i] * w;
    }
}

// To 1 at zero frequency in the luminance, and optionally corrected for the difference's loss.
void NormaliseMTF(CChromaticData& c, const std::vector<double>* correction)
{
    const double y0 = TripleLuma(c.m_mtf[0]);
    for (unsigned k = 0; k < c.m_count; ++k)
    {
        c.m_mtf[k] = DivScalar(c.m_mtf[k], y0);
        if (correction)
            c.m_mtf[k] = MulScalar(c.m_mtf[k], (*correction)[k]);
    }
}

void FindMTFPeaks(CChromaticData& c)
{
    c.m_mtf_peak = {-100.0, -100.0, -100.0};
    c.m_mtf_peak_y = -100.0;
    for (unsigned k = 0; k < c.m_count; ++k)
    {
        const RGBTriple& m = c.m_mtf[k];
        c.m_mtf_peak = {std::max(c.m_mtf_peak.r, m.r), std::max(c.m_mtf_peak.g, m.g), std::max(c.m_mtf_peak.b, m.b)};
        c.m_mtf_peak_y = std::max(c.m_mtf_peak_y, TripleLuma(m));
    }
}

} // namespace

bool CChromaticData::ComputeCurves(int DifferenceSheme, bool HammingOn, double HammingR, bool DFTCorrection,
                                   double Desharp)
{
    const unsigned n = m_count;
    if (n < 3)
        return true;
    const double bpp = n / static_cast<double>(m_range_max - m_range_min);
    const double w = 1.0 / bpp;

    // Checked on the ESF as it came, and again after smoothing, which divides by its ends.
    if (HasFlatChannel(*this))
        return false;
    if (Desharp > 0.0)
    {
        SmoothESF(m_esf.data(), bpp * Desharp, n);
        if (HasFlatChannel(*this))
            return false;
    }
    NormaliseESF(*this);
    const unsigned peak = DifferenceSheme == 0 ? BackwardDifferenceLSF(m_esf.data(), m_lsf.data(), n)
                                               : CentralDifferenceLSF(m_esf.data(), m_lsf.data(), n);
    ScaleLSF(*this, peak, bpp);
    if (HammingOn)
        WindowLSF(*this, w, HammingR);
    ComputeChromaticAberration(*this, w);

    PrepareDFTTables();
    TransformLSF(m_lsf.data(), m_mtf.data(), n);
    const std::vector<double>& correction = DifferenceSheme == 0 ? g_dft_corr_backward : g_dft_corr_central;
    NormaliseMTF(*this, DFTCorrection ? &correction : nullptr);
    FindMTFPeaks(*this);
    return true;
}

bool CChromaticData::ComputeCurves(const MeasurementParameters& parameters)
{
    return ComputeCurves(parameters.DifferenceSheme, parameters.HammingOn, parameters.HammingR,
                         parameters.DFTCorrection, parameters.Desharp);
}
