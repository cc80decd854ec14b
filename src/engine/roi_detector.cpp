#include "engine/roi_detector.h"

#include "engine/auto_roi_detector.h"
#include "engine/hit_runs.h"
#include "engine/window_measurement.h"

#include <utility>

void DetectROIs(const uint8_t* data, int width, int height, double MinDist, double MaxDist, int EdgeOrient,
                double MinAngle, double MaxAngle, int BinCount, int RangeMin, int RangeMax, int Interpolation,
                bool LinearRegression, bool DFTCorrection, int EdgeDetection, int DifferenceSheme, bool LSFMaxAlign,
                bool HammingOn, double HammingR, double Gamma, std::vector<ROIBox>& out, IProgress* progress)
{
    const CAutoROIDetector detector(data, width, height, MinDist, MaxDist, EdgeOrient);
    std::vector<size_t> candidates;
    detector.FindCandidates(CAutoROIDetector::kBucketGrid, candidates, CAutoROIDetector::kCandidatesPerBucket);

    const WindowMeasurement settings = {BinCount, RangeMin, RangeMax, Interpolation, LinearRegression,
                                        DFTCorrection, EdgeDetection, DifferenceSheme, LSFMaxAlign, HammingOn,
                                        HammingR, Gamma, MinAngle, MaxAngle};
    WindowHits hits = MeasureCandidates(data, width, candidates, settings, progress);
    AppendHorizontalRuns(std::move(hits.horizontal), out);
    AppendVerticalRuns(std::move(hits.vertical), out);
    if (progress)
        progress->SetPosition(CandidateSteps(candidates.size()), "Finalizing...");
}
