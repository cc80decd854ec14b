#include "engine/window_measurement.h"

#include "engine/auto_roi_detector.h"
#include "engine/chromatic_data.h"
#include "engine/edge_measurement.h"
#include "engine/edge_noise_data.h"
#include "engine/parallel_errors.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Degrees to radians as the angle range has always been converted: 57.29, not 180 / pi.
constexpr double kDegreesPerRadian = 57.29;

// Strict edge test and tight fit: only clean, complete edges become ROIs.
constexpr int kStrictQuality = 100;
constexpr unsigned kMaxCut = 0;
constexpr double kMaxSD = 0.2;

// The measured edge direction of a window, or none when the window is no hit.
enum class HitKind
{
    None,
    Horizontal,
    Vertical
};

HitKind MeasureWindow(const uint8_t* data, int width, int x, int y, const WindowMeasurement& s)
{
    const unsigned size = CAutoROIDetector::kWindowSize;
    float angle = 0.0f;
    double edge_start[2] = {0.0, 0.0};
    double edge_end[2] = {0.0, 0.0};
    float cut = 0.0f;
    double sd = 0.0;
    EdgeNoiseData noise;
    int orientation = 0;
    int overexposed = 0;
    int underexposed = 0;
    const std::unique_ptr<CChromaticData> record(MeasureEdgeROI(
        data, width, x, y, size, size, static_cast<unsigned>(s.BinCount), s.RangeMin, s.RangeMax, nullptr, &angle,
        edge_start, edge_end, &cut, &sd, &noise, s.Interpolation, s.LinearRegression, s.DFTCorrection,
        s.EdgeDetection, s.DifferenceSheme, s.LSFMaxAlign, s.HammingOn, &orientation, &overexposed, &underexposed,
        kStrictQuality, kMaxCut, s.MinAngle / kDegreesPerRadian, s.MaxAngle / kDegreesPerRadian, s.HammingR, s.Gamma,
        kMaxSD, 0.0));
    if (!record || !IsAcceptedAngle(angle, s.MinAngle, s.MaxAngle))
        return HitKind::None;
    // Light half at the bottom (1) or at the top (3): the edge runs across the image.
    return orientation == 1 || orientation == 3 ? HitKind::Horizontal : HitKind::Vertical;
}

} // namespace

int CandidateSteps(size_t candidates)
{
    return static_cast<int>(candidates / kCandidateChunk + 1);
}

bool IsAcceptedAngle(float angle, double MinAngle, double MaxAngle)
{
    const double size = std::fabs(static_cast<double>(angle));
    return size > MinAngle / kDegreesPerRadian && size < MaxAngle / kDegreesPerRadian;
}

WindowHits MeasureCandidates(const uint8_t* data, int width, const std::vector<size_t>& candidates,
                             const WindowMeasurement& settings, IProgress* progress)
{
    WindowHits hits;
    const int steps = CandidateSteps(candidates.size());
    if (progress)
        progress->SetRange(steps);
    const size_t row_length = static_cast<size_t>(width);
    for (int k = 0; k < steps; ++k)
    {
        const ptrdiff_t begin = static_cast<ptrdiff_t>(k * kCandidateChunk);
        const ptrdiff_t end = static_cast<ptrdiff_t>(std::min((k + 1) * kCandidateChunk, candidates.size()));
        ParallelErrors errors;
#pragma omp parallel for schedule(static)
        for (ptrdiff_t i = begin; i < end; ++i)
        {
            errors.Run([&] {
                const int x = static_cast<int>(candidates[i] % row_length);
                const int y = static_cast<int>(candidates[i] / row_length);
                const HitKind kind = MeasureWindow(data, width, x, y, settings);
                const ROIBox box = {x, y, x + static_cast<int>(CAutoROIDetector::kWindowSize),
                                    y + static_cast<int>(CAutoROIDetector::kWindowSize)};
                if (kind == HitKind::Horizontal)
                {
#pragma omp critical(roi_horizontal_hits)
                    errors.Run([&] { hits.horizontal.push_back(box); });
                }
                else if (kind == HitKind::Vertical)
                {
#pragma omp critical(roi_vertical_hits)
                    errors.Run([&] { hits.vertical.push_back(box); });
                }
            });
        }
        errors.Rethrow();
        if (progress)
            progress->SetPositionFormat(k + 1, "Scanning, found %d ROI",
                                        static_cast<int>(hits.horizontal.size() + hits.vertical.size()));
    }
    return hits;
}
