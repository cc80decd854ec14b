// Speed and memory of the automatic ROI detector on one chart: the whole detection on
// all cores and each of its stages, printed as plain lines that stay the same from run
// to run so that figures can be compared with other tools on the same photographs.
//
//   detect_bench [IMAGE] [--benchmark_min_time=...]
//
// Without IMAGE a synthetic 6000 x 4000 chart is rendered. OMP_NUM_THREADS sets the threads.
#include "bench_image.h"
#include "peak_memory.h"
#include "stage_reporter.h"

#include "engine/auto_roi_detector.h"
#include "engine/window_measurement.h"
#include "support/default_detection.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr double kMegabyte = 1e6;

struct Stage
{
    const char* benchmark;
    const char* label;
};

const Stage kStages[] = {
    {"DetectROIs", "wall time"},   {"GreyImage", "grey image"}, {"CellMap", "cell map"},
    {"Scan", "scan"},              {"Measurements", "measurements"},
};

void Register(const char* name, std::function<void()> run)
{
    benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
        for (auto _ : state)
            run();
    })->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 2)
    {
        std::fprintf(stderr, "usage: %s [IMAGE] [--benchmark_min_time=SECONDS]\n", argv[0]);
        return 2;
    }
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
    const testsupport::SearchArea area;
    const WindowMeasurement settings = testsupport::DefaultWindowMeasurement();

    // Memory first, while the heap holds nothing but the image, and after the run time
    // has started its threads: their stacks belong to the process, not to one detection.
#pragma omp parallel
    {
    }
    const size_t resident = ResidentBytes();
    ResetPeakResident();
    const size_t found = testsupport::DetectOnImage(image, area, settings, nullptr).size();
    const size_t beyond = PeakResidentBytes() > resident ? PeakResidentBytes() - resident : 0;

    CAutoROIDetector detector(image.data(), image.width, image.height, area.MinDist, area.MaxDist, area.EdgeOrient);
    const std::unique_ptr<uint8_t[]> grey = detector.BuildGreyImage(image.data());
    std::vector<size_t> candidates;
    detector.FindCandidates(CAutoROIDetector::kBucketGrid, candidates, CAutoROIDetector::kCandidatesPerBucket);

    Register("DetectROIs", [&] { testsupport::DetectOnImage(image, area, settings, nullptr); });
    Register("GreyImage", [&] { detector.BuildGreyImage(image.data()); });
    Register("CellMap", [&] { detector.BuildSummedAreaTable(detector.ClassifyCells(grey.get()).get()); });
    Register("Scan", [&] {
        std::vector<size_t> out;
        detector.FindCandidates(CAutoROIDetector::kBucketGrid, out, CAutoROIDetector::kCandidatesPerBucket);
    });
    Register("Measurements", [&] { MeasureCandidates(image.data(), image.width, candidates, settings, nullptr); });
    StageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double image_bytes = 3.0 * image.width * image.height;
    std::printf("image: %d x %d, %s\n", image.width, image.height, chart.description.c_str());
    std::printf("threads: %d\n", omp_get_max_threads());
    std::printf("candidates: %zu\n", candidates.size());
    std::printf("rectangles: %zu\n", found);
    for (const Stage& stage : kStages)
        std::printf("%s: %.1f ms\n", stage.label, reporter.Milliseconds(stage.benchmark));
    std::printf("peak memory beyond the image: %.1f MB (%.2f x the image's %.1f MB)\n", beyond / kMegabyte,
                beyond / image_bytes, image_bytes / kMegabyte);
    return 0;
}
