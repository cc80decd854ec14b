#pragma once

#include "engine/measurement_parameters.h"
#include "engine/progress.h"
#include "engine/roi_box.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The windows whose measured edge has an accepted angle, by the direction of the edge.
struct WindowHits
{
    std::vector<ROIBox> horizontal;
    std::vector<ROIBox> vertical;
};

// Candidates are measured this many at a time, with a progress report after each chunk.
constexpr size_t kCandidateChunk = 170;

// Progress steps of a search with this many candidates: one per chunk, and one more, which
// is empty when the count is a multiple of the chunk.
int CandidateSteps(size_t candidates);

// What each candidate window is measured with: the ESF bins and calculation settings of
// parameters, the strict edge test, no cut, a tight line fit, no smoothing, and edge angles
// strictly between MinAngle and MaxAngle degrees.
MeasurementParameters WindowParameters(const MeasurementParameters& parameters, double MinAngle, double MaxAngle);

// An edge angle (radians) strictly inside the window parameters' angle range.
bool IsAcceptedAngle(float angle, const MeasurementParameters& window);

// Measures the 56 x 56 pixel window at each candidate pixel index with the window
// parameters, in parallel, and sorts those with an accepted edge angle by the edge's
// direction. Reports the range and, after each chunk, the number of hits so far to
// progress (may be null).
WindowHits MeasureCandidates(const uint8_t* data, int width, const std::vector<size_t>& candidates,
                             const MeasurementParameters& window, IProgress* progress);
