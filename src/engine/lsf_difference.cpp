#include "engine/lsf_difference.h"

#include "engine/luminance.h"

namespace
{

// Luminance peak over the bins a difference loop fills: starts below any real value
// at bin 1, and only a strictly larger value moves it.
class LSFPeak
{
public:
    void Offer(unsigned i, const RGBTriple& value)
    {
        const double y = TripleLuma(value);
        if (y > m_value)
        {
            m_value = y;
            m_index = i;
        }
    }
    unsigned Index() const { return m_index; }

private:
    double m_value = -1000.0;
    unsigned m_index = 1;
};

} // namespace

unsigned BackwardDifferenceLSF(const RGBTriple* esf, RGBTriple* lsf, unsigned n)
{
    LSFPeak peak;
    for (unsigned i = 1; i < n; ++i)
    {
        lsf[i] = esf[i] - esf[i - 1];
        peak.Offer(i, lsf[i]);
    }
    lsf[0] = lsf[1];
    return peak.Index();
}

unsigned CentralDifferenceLSF(const RGBTriple* esf, RGBTriple* lsf, unsigned n)
{
    LSFPeak peak;
    for (unsigned i = 1; i + 1 < n; ++i)
    {
        lsf[i] = esf[i + 1] - esf[i - 1];
        peak.Offer(i, lsf[i]);
    }
    lsf[0] = esf[1] - esf[0];
    lsf[n - 1] = esf[n - 1] - esf[n - 2];
    return peak.Index();
}
