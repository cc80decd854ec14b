#pragma once

#include "engine/edge_row.h"

#include <vector>

class CChromaticData;

// The two ways of filling a record's raw ESF (channel values 0..1) from the located rows.
// Each returns the number of cut samples, ESF samples for which no pixel was available.

// Every row interpolated at the bins' perpendicular distances from the edge (angle a).
unsigned InterpolateESF(const std::vector<EdgeRow>& rows, float angle, CChromaticData* record);

// Pixels binned by their distance from the edge along their row, over twice the range;
// the middle half (or, aligned, the half centred on the steepest rise) becomes the ESF.
// False when no whole-pixel run of rows exists (also for an exactly vertical edge).
bool BinESF(const std::vector<EdgeRow>& rows, double slope, bool LSFMaxAlign, CChromaticData* record,
            unsigned* cut);
