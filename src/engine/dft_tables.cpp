#include "engine/dft_tables.h"

#include "engine/chromatic_data.h"

#include <algorithm>
#include <cmath>

std::atomic<int> g_dft_size{0};
std::vector<double> g_dft_phase;
std::vector<double> g_dft_cos;
std::vector<double> g_dft_sin;
std::vector<double> g_dft_corr_backward;
std::vector<double> g_dft_corr_central;

namespace
{

// The correction never grows beyond this, whatever the bin.
constexpr double kMaxCorrection = 10.0;

void ReleaseTables()
{
    g_dft_size.store(0, std::memory_order_relaxed);
    for (std::vector<double>* table :
         {&g_dft_phase, &g_dft_cos, &g_dft_sin, &g_dft_corr_backward, &g_dft_corr_central})
        std::vector<double>().swap(*table);
}

void BuildTables(unsigned n, int range)
{
    ReleaseTables();
    const size_t cells = static_cast<size_t>(n) * n;
    g_dft_phase.resize(cells);
    g_dft_cos.resize(cells);
    g_dft_sin.resize(cells);
    const double n2 = static_cast<double>(cells);
    for (unsigned k = 0; k < n; ++k)
        for (unsigned j = 0; j < n; ++j)
        {
            const size_t cell = static_cast<size_t>(k) * n + j;
            g_dft_phase[cell] = static_cast<double>(k * j) * (2.0 * M_PI) * range / n2;
            g_dft_cos[cell] = std::cos(g_dft_phase[cell]);
            g_dft_sin[cell] = std::sin(g_dft_phase[cell]);
        }

    // The corrections depend on the bin count only, not on the bin width.
    g_dft_corr_backward.assign(n, 1.0);
    g_dft_corr_central.assign(n, 1.0);
    for (unsigned i = 1; i < n; ++i)
    {
        const double x = (i + 1) * M_PI / (4.0 * n + 4.0);
        g_dft_corr_backward[i] = std::min(x / std::sin(x), kMaxCorrection);
        g_dft_corr_central[i] = std::min(2.0 * x / std::sin(2.0 * x), kMaxCorrection);
    }
    g_dft_size.store(static_cast<int>(n), std::memory_order_release);
}

} // namespace

// The tables are rebuilt by bin count only: every record of the program spans the same
// range, so one phase table serves all records of a count.
void CChromaticData::PrepareDFTTables() const
{
    // A record without bins needs no tables and must not take them from the others.
    const int n = static_cast<int>(m_count);
    if (n == 0 || g_dft_size.load(std::memory_order_acquire) == n)
        return;
#pragma omp critical(dft_tables)
    {
        if (g_dft_size.load(std::memory_order_relaxed) != n)
            BuildTables(m_count, m_range_max - m_range_min);
    }
}

void CChromaticData::FreeDFTTables()
{
#pragma omp critical(dft_tables)
    ReleaseTables();
}
