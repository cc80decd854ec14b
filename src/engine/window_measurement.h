#pragma once

#include "engine/progress.h"
#include "engine/roi_box.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What each candidate window is measured with: the ESF and calculation settings handed
// on to the edge measurement, and the accepted range of edge angles in degrees.
struct WindowMeasurement
{
    int BinCount;
    int RangeMin;
    int RangeMax;
    int Interpolation;
    bool LinearRegression;
    bool DFTCorrection;
    int EdgeDetection;
    int DifferenceSheme;
    bool LSFMaxAlign;
    bool HammingOn;
    double HammingR;
    double Gamma;
    double MinAngle;
    double MaxAngle;
};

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

// An edge angle (radians) strictly inside the range given in degrees.
bool IsAcceptedAngle(float angle, double MinAngle, double MaxAngle);

// Measures the 56 x 56 pixel window at each candidate pixel index in strict mode, in
// parallel, and sorts those with an accepted edge angle by the edge's direction. Reports
// the range and, after each chunk, the number of hits so far to progress (may be null).
WindowHits MeasureCandidates(const uint8_t* data, int width, const std::vector<size_t>& candidates,
                             const WindowMeasurement& settings, IProgress* progress);
