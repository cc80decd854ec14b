#pragma once

#include "engine/edge_noise_data.h"

// Member-wise sums and quotients of noise blocks, for the mean of several ROIs.
EdgeNoiseData& operator+=(EdgeNoiseData& sum, const EdgeNoiseData& add);
EdgeNoiseData& operator/=(EdgeNoiseData& noise, double n);
