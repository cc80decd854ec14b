#pragma once

#include <atomic>
#include <vector>

// Fourier tables shared by every record of the process, built for one bin count n by
// CChromaticData::PrepareDFTTables under the named critical section "dft_tables".
// Readers check g_dft_size (published last, with release order) and need no lock.
extern std::atomic<int> g_dft_size;
// Entry k * n + j: the phase k * j * 2 pi * range / n^2 of ESF sample j at frequency bin k.
extern std::vector<double> g_dft_phase;
// Cosine and sine of every phase, so that the transform is plain multiply-adds.
extern std::vector<double> g_dft_cos;
extern std::vector<double> g_dft_sin;
// MTF corrections for the loss of the [-1, 1] and the [-1, 0, 1] difference.
extern std::vector<double> g_dft_corr_backward;
extern std::vector<double> g_dft_corr_central;
