// Speed and memory of the automatic ROI detector on one chart: the whole detection on
// all cores and each of its stages, printed as plain lines that stay the same from run
// to run so that figures can be compared with other tools on the same photographs.
//
// It needs no display. From a Release build, on two cores:
//   taskset -c 0,1 ./build/bench/detect_bench [IMAGE] [--benchmark_min_time=...]
//
// Without IMAGE a synthetic 6000 x 4000 chart is rendered. OMP_NUM_THREADS sets the threads.
#include "bench_image.h"
#include "image_bench_arguments.h"
#include "peak_memory.h"
#include "stage_reporter.h"

#include "engine/auto_roi_detector.h"
#include "engine/window_measurement.h"
#include "support/default_detection.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

const std::vector<Stage> kStages = {
    {"DetectROIs", "wall time"},
    {"GreyImage", "grey image"},
    {"CellMap", "cell map"},
    {"Scan", "scan"},
    {"Measurements", "measurements"},
};

} // namespace

int main(int argc, char** argv)
{
    if (!TakeImageBenchArguments(argc, argv))
        return 2;
    BenchImage chart;
    std::string error;
    if (argc == 2 && !LoadChartImage(argv[1], chart, error))
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (argc < 2)
        chart = RenderDefaultChart();
    const testsupport::RGBImage& image = chart.image;
    const ROISearch area;
    const MeasurementParameters window = WindowParameters(MeasurementParameters{}, area.MinAngle, area.MaxAngle);

    // Memory first, while the heap holds nothing but the image.
    size_t found = 0;
    const size_t beyond =
        PeakResidentGrowth([&] { found = testsupport::DetectOnImage(image, area).size(); });

    CAutoROIDetector detector(image.data(), image.width, image.height, area.MinDist, area.MaxDist, area.EdgeOrient);
    const std::unique_ptr<uint8_t[]> grey = detector.BuildGreyImage(image.data());
    std::vector<size_t> candidates;
    detector.FindCandidates(CAutoROIDetector::kBucketGrid, candidates, CAutoROIDetector::kCandidatesPerBucket);

    RegisterStage("DetectROIs", [&] { testsupport::DetectOnImage(image, area); });
    RegisterStage("GreyImage", [&] { detector.BuildGreyImage(image.data()); });
    RegisterStage("CellMap", [&] { detector.BuildSummedAreaTable(detector.ClassifyCells(grey.get()).get()); });
    RegisterStage("Scan", [&] {
        std::vector<size_t> out;
        detector.FindCandidates(CAutoROIDetector::kBucketGrid, out, CAutoROIDetector::kCandidatesPerBucket);
    });
    RegisterStage("Measurements",
                  [&] { MeasureCandidates(image.data(), image.width, candidates, window, nullptr); });
    StageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double image_bytes = 3.0 * image.width * image.height;
    std::printf("image: %d x %d, %s\n", image.width, image.height, chart.description.c_str());
    std::printf("threads: %d\n", omp_get_max_threads());
    std::printf("candidates: %zu\n", candidates.size());
    std::printf("rectangles: %zu\n", found);
    PrintStages(reporter, kStages);
    PrintPeakBeyondImage(beyond, image_bytes);
    return 0;
}
