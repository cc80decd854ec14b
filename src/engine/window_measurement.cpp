/*
 * Turns candidate pixel positions into edge windows sorted by direction. WindowParameters derives
 * the strict settings. MeasureCandidates splits the candidates into chunks of kCandidateChunk and
 * measures each chunk's windows in parallel through MeasureWindow. It files the accepted windows
 * as horizontal or vertical hits. Errors raised inside the parallel loop are collected by
 * ParallelErrors and rethrown after the chunk ends. The two hit vectors are shared by the threads
 * and appended only inside named critical sections, so the order of hits within a chunk depends on
 * thread timing.
 */
#include "engine/window_measurement.h"

#include "engine/auto_roi_detector.h"
#include "engine/chromatic_data.h"
#include "engine/edge_measurement.h"
#include "engine/parallel_errors.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Degrees to radians as the angle range has always been converted: 57.29, not 180 / pi.
constexpr double kDegreesPerRadian = 57.29;

// The measured edge direction of a window, or none when the window is no hit.
enum class HitKind
{
    None,
    Horizontal,
    Vertical
};

HitKind MeasureWindow(const uint8_t* data, int width, int x, int y, const MeasurementParameters& window)
{
    const unsigned size = CAutoROIDetector::kWindowSize;
    MeasuredEdge edge;
    // A null record means the measurement rejected the window, and its angle is then not checked.
    const std::unique_ptr<CChromaticData> record = MeasureEdgeROI(data, width, x, y, size, size, window, nullptr, edge);
    if (!record || !IsAcceptedAngle(edge.Angle, window))
        return HitKind::None;
    // Light half at the bottom (1) or at the top (3): the edge runs across the image.
    return edge.Orientation == 1 || edge.Orientation == 3 ? HitKind::Horizontal : HitKind::Vertical;
}

} // namespace

int CandidateSteps(size_t candidates)
{
    // Example: 340 candidates give 340 / 170 + 1 = 3 steps, and the last step covers the empty
    // range from 340 to 340.
    return static_cast<int>(candidates / kCandidateChunk + 1);
}

MeasurementParameters WindowParameters(const MeasurementParameters& parameters, double MinAngle, double MaxAngle)
{
    // Strict edge test and tight fit: only clean, complete edges become ROIs.
    MeasurementParameters window = parameters;
    window.QualityThreshold = 100;
    window.MaxCut = 0;
    // Example: MinAngle 3 gives 3 / 57.29 = 0.05237 radians.
    window.AngleMin = MinAngle / kDegreesPerRadian;
    window.AngleMax = MaxAngle / kDegreesPerRadian;
    window.MaxSD = 0.2;
    window.Desharp = 0.0;
    return window;
}

bool IsAcceptedAngle(float angle, const MeasurementParameters& window)
{
    // The sign is dropped, so edges tilted either way pass, and both limits are exclusive.
    const double size = std::fabs(static_cast<double>(angle));
    return size > window.AngleMin && size < window.AngleMax;
}

WindowHits MeasureCandidates(const uint8_t* data, int width, const std::vector<size_t>& candidates,
                             const MeasurementParameters& window, IProgress* progress)
{
    WindowHits hits;
    const int steps = CandidateSteps(candidates.size());
    if (progress)
        progress->SetRange(steps);
    const size_t row_length = static_cast<size_t>(width);
    for (int k = 0; k < steps; ++k)
    {
        const ptrdiff_t begin = static_cast<ptrdiff_t>(k * kCandidateChunk);
        // The last chunk is clipped to the candidate count.
        const ptrdiff_t end = static_cast<ptrdiff_t>(std::min((k + 1) * kCandidateChunk, candidates.size()));
        ParallelErrors errors;
#pragma omp parallel for schedule(static)
        for (ptrdiff_t i = begin; i < end; ++i)
        {
            errors.Run([&] {
                // A candidate is a pixel index into a row-major image with width pixels per row.
                const int x = static_cast<int>(candidates[i] % row_length);
                const int y = static_cast<int>(candidates[i] / row_length);
                const HitKind kind = MeasureWindow(data, width, x, y, window);
                const ROIBox box = {x, y, x + static_cast<int>(CAutoROIDetector::kWindowSize),
                                    y + static_cast<int>(CAutoROIDetector::kWindowSize)};
                if (kind == HitKind::Horizontal)
                {
#pragma omp critical(roi_horizontal_hits)
                    // The inner Run catches a failing push_back, so no exception leaves the
                    // critical section.
                    errors.Run([&] { hits.horizontal.push_back(box); });
                }
                else if (kind == HitKind::Vertical)
                {
#pragma omp critical(roi_vertical_hits)
                    errors.Run([&] { hits.vertical.push_back(box); });
                }
            });
        }
        // An error caught in this chunk is raised here, once the parallel loop has ended, so that
        // chunk's progress is not reported.
        errors.Rethrow();
        if (progress)
            progress->SetPositionFormat(k + 1, "Scanning, found %d ROI",
                                        static_cast<int>(hits.horizontal.size() + hits.vertical.size()));
    }
    return hits;
}
