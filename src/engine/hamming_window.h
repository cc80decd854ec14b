#pragma once

#include <vector>

// Weights that fall from 1 at a centre position to 0.08 at the farther end of a row.
class HammingWindow
{
public:
    // The centre counts from 1: weight i belongs to position i + 1.
    HammingWindow(double centre, unsigned count);

    double operator[](unsigned i) const { return m_weights[i]; }

    std::vector<double> m_weights;
    unsigned m_count;
    double m_centre;
};
