#pragma once

#include "engine/rgb_triple.h"

// Direct Fourier transform of an LSF of n bins with the shared tables built for n:
// mtf[k] = |sum_j lsf[j] * exp(i * phase(k, j))| per channel.
void TransformLSF(const RGBTriple* lsf, RGBTriple* mtf, unsigned n);
