#pragma once

#include "engine/rgb_triple.h"

// The two finite differences that turn a normalised ESF of n bins (n >= 3) into the LSF.
// Each fills every bin and returns the index of the LSF's luminance peak among the bins
// its loop fills (the first maximum wins).

// [-1, 1]: lsf[i] = esf[i] - esf[i - 1]; bin 0 repeats bin 1.
unsigned BackwardDifferenceLSF(const RGBTriple* esf, RGBTriple* lsf, unsigned n);

// [-1, 0, 1], not halved: lsf[i] = esf[i + 1] - esf[i - 1]; the end bins take the one-sided difference.
unsigned CentralDifferenceLSF(const RGBTriple* esf, RGBTriple* lsf, unsigned n);
