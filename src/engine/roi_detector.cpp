/*
 * Runs the automatic ROI search in two stages. First the detector proposes candidate window
 * positions, grouped by grid bucket. Then each candidate is measured with strict window
 * parameters, and the hits are merged into runs of rectangles. The second overload only bundles
 * its loose arguments into a search and a parameter set and calls the first.
 */
#include "engine/roi_detector.h"

#include "engine/auto_roi_detector.h"
#include "engine/hit_runs.h"
#include "engine/window_measurement.h"

#include <utility>

void DetectROIs(const uint8_t* data, int width, int height, const ROISearch& search,
                const MeasurementParameters& parameters, std::vector<ROIBox>& out, IProgress* progress)
{
    const CAutoROIDetector detector(data, width, height, search.MinDist, search.MaxDist, search.EdgeOrient);
    std::vector<size_t> candidates;
    // The distance range and the orientation mask limit which windows qualify, and each grid
    // bucket keeps at most kCandidatesPerBucket of them.
    detector.FindCandidates(CAutoROIDetector::kBucketGrid, candidates, CAutoROIDetector::kCandidatesPerBucket);

    const MeasurementParameters window = WindowParameters(parameters, search.MinAngle, search.MaxAngle);
    WindowHits hits = MeasureCandidates(data, width, candidates, window, progress);
    AppendHorizontalRuns(std::move(hits.horizontal), out);
    AppendVerticalRuns(std::move(hits.vertical), out);
    // Reports the last step again, the one MeasureCandidates set as its range, now with the
    // finishing text.
    if (progress)
        progress->SetPosition(CandidateSteps(candidates.size()), "Finalizing...");
}

void DetectROIs(const uint8_t* data, int width, int height, double MinDist, double MaxDist, int EdgeOrient,
                double MinAngle, double MaxAngle, int BinCount, int RangeMin, int RangeMax, int Interpolation,
                bool LinearRegression, bool DFTCorrection, int EdgeDetection, int DifferenceSheme, bool LSFMaxAlign,
                bool HammingOn, double HammingR, double Gamma, std::vector<ROIBox>& out, IProgress* progress)
{
    const ROISearch search = {MinDist, MaxDist, EdgeOrient, MinAngle, MaxAngle};
    // The limits and the smoothing are the detector's own.
    const MeasurementParameters parameters =
        CalculationParameters(static_cast<unsigned>(BinCount), RangeMin, RangeMax, Interpolation, LinearRegression,
                              DFTCorrection, EdgeDetection, DifferenceSheme, LSFMaxAlign, HammingOn, HammingR, Gamma);
    DetectROIs(data, width, height, search, parameters, out, progress);
}
