#pragma once

#include "engine/measurement_parameters.h"
#include "engine/rgb_triple.h"

#include <vector>

class icolor_convert;

// The curves of one measured edge (or of a document's average): ESF, LSF and MTF of the
// red, green and blue channels over m_count bins, with the figures derived from them.
// The ESF spans m_range_min to m_range_max pixels; MTF bin k stands for k / m_count
// cycles per pixel.
class CChromaticData
{
public:
    // All curves zero; makes sure the shared Fourier tables fit this bin count.
    CChromaticData(unsigned count, int range_min, int range_max);

    // Divides the ESF, chromatic aberration, LSF and MTF of every bin; nothing else.
    CChromaticData& operator/=(double n);

    // Turns the raw ESF (channel values 0..1) into the normalised ESF, the LSF, the
    // chromatic aberration and the MTF. False, with the curves half processed, when a
    // channel's ESF has equal first and last bins (before or after the smoothing) and so
    // cannot be normalised.
    bool ComputeCurves(int DifferenceSheme, bool HammingOn, double HammingR, bool DFTCorrection, double Desharp);
    // The same with the difference scheme, window, correction and smoothing of parameters.
    bool ComputeCurves(const MeasurementParameters& parameters);

    // Builds the process-wide Fourier tables for this record's bin count unless they fit.
    void PrepareDFTTables() const;
    // Releases the shared tables; the next record builds them again.
    static void FreeDFTTables();

    // Queries on the finished curves, for one channel selector. Frequencies in cycles per
    // pixel, positions and distances in pixels from the edge.

    // Where the MTF first falls below level; beyond the last bin the line through the last
    // two bins is extended; 0 when already the first bin lies below.
    double GetMTFFrequency(double level, const icolor_convert* channel) const;
    // Where the MTF, beyond its peak, falls below fraction x the peak; 0 when already the
    // peak bin lies below.
    double GetMTFPFrequency(double fraction, const icolor_convert* channel) const;
    // Where the ESF reaches level, searched outward from position 0; the range's end
    // when the search runs out of bins.
    double GetESFPosition(double level, const icolor_convert* channel) const;
    double GetRiseDistance(double low, double high, const icolor_convert* channel) const;
    // The ESF at position x, interpolated between bins; the end bins outside the range.
    RGBTriple GetESFValue(double x) const;

    // Gaussian smoothing in place, sigma in bins; the ends repeat the first and last bin.
    // The kernel's half-width is 3 sigma, at most count.
    static void SmoothESF(RGBTriple* esf, double sigma, unsigned count);

    std::vector<RGBTriple> m_esf;
    std::vector<RGBTriple> m_lsf;
    std::vector<RGBTriple> m_mtf;
    RGBTriple m_mtf_peak;
    double m_mtf_peak_y = 0.0;
    double m_esf_min = 0.0;
    double m_esf_max = 0.0;
    std::vector<int> m_colors;
    std::vector<double> m_ca;
    unsigned m_count;
    int m_range_min;
    int m_range_max;
    double m_ca_area = 0.0;
    RGBTriple m_lsf_moment; // per channel the LSF's variance about its centroid, square pixels
    double m_lsf_neg_area = 0.0;
};
