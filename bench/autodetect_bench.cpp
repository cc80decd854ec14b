// Speed and memory of a document's automatic ROI detection: the image opened as a
// document, the detector's rectangles, their measurement as ROI records and the mean ROI
// with the field curves, printed as plain lines.
//
//   autodetect_bench [IMAGE] [--benchmark_min_time=...]
//
// Without IMAGE a synthetic 12 megapixel chart of 108 squares (432 edges) is rendered and
// opened from a PNG file. OMP_NUM_THREADS sets the threads.
#include "peak_memory.h"
#include "stage_reporter.h"

#include "document/image_document.h"
#include "document/image_loader.h"
#include "document/roi_autodetect.h"
#include "support/scratch_folder.h"
#include "support/square_chart.h"

#include <benchmark/benchmark.h>
#include <omp.h>
#include <wx/init.h>

#include <cstdio>
#include <cstring>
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
    {"Open", "open the image"},
    {"DetectAndMeasure", "detect and measure (wall time)"},
    {"Detect", "detector rectangles"},
    {"Measure", "ROI measurements"},
    {"Summary", "mean ROI and field curves"},
};

void Register(const char* name, std::function<void()> run)
{
    benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
        for (auto _ : state)
            run();
    })->Unit(benchmark::kMillisecond)->UseRealTime();
}

// A 4000 x 3000 grey chart: 12 x 9 dark squares of 160 pixels turned by 5 degrees.
wxString WriteDefaultChart(const testsupport::ScratchFolder& folder)
{
    testsupport::ChartLayout spec;
    spec.width = 4000;
    spec.height = 3000;
    spec.sigma = 1.5;
    spec.subsamples = 1; // the blur at each pixel centre: enough for a bench, and fast
    constexpr int kAcross = 12;
    constexpr int kDown = 9;
    for (int row = 0; row < kDown; ++row)
        for (int col = 0; col < kAcross; ++col)
            spec.squares.push_back({(col + 0.5) * spec.width / kAcross, (row + 0.5) * spec.height / kDown, 160.0, 5.0});
    const testsupport::RGBImage chart = testsupport::MakeSquareChart(spec);
    wxImage image(chart.width, chart.height, false);
    std::memcpy(image.GetData(), chart.data(), chart.pixels.size());
    const wxString path = wxString::FromUTF8(folder.Path("chart.png"));
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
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
    wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        std::fprintf(stderr, "cannot start the image library\n");
        return 1;
    }
    AddImageHandlers();
    const testsupport::ScratchFolder folder;
    const wxString path = argc == 2 ? wxString::FromUTF8(argv[1]) : WriteDefaultChart(folder);
    CImageDocument doc;
    if (!doc.OnOpenDocument(path))
    {
        std::fprintf(stderr, "cannot open image %s\n", path.utf8_str().data());
        return 1;
    }
    const wxImage& image = *doc.mp_image;

    // Memory first, after the run time has started its threads: their stacks belong to the
    // process, not to one detection.
#pragma omp parallel
    {
    }
    const size_t resident = ResidentBytes();
    ResetPeakResident();
    std::vector<ROIData> found;
    DetectAndMeasureROIs(image, found, doc.m_desharp, doc.mp_exif, nullptr);
    const size_t beyond = PeakResidentBytes() > resident ? PeakResidentBytes() - resident : 0;
    const std::vector<ROIBox> boxes = DetectROIBoxes(image, nullptr);

    Register("Open", [&] {
        CImageDocument other;
        other.OnOpenDocument(path);
    });
    Register("DetectAndMeasure", [&] {
        std::vector<ROIData> rois;
        DetectAndMeasureROIs(image, rois, doc.m_desharp, doc.mp_exif, nullptr);
    });
    Register("Detect", [&] { DetectROIBoxes(image, nullptr); });
    Register("Measure", [&] { MeasureFoundROIs(image, boxes, doc.m_desharp, doc.mp_exif); });
    doc.m_ROI_array = found;
    Register("Summary", [&] { doc.RecalcSummary(); });
    StageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double image_bytes = 3.0 * image.GetWidth() * image.GetHeight();
    std::printf("image: %d x %d, %s\n", image.GetWidth(), image.GetHeight(),
                argc == 2 ? argv[1] : "synthetic chart of 108 squares (432 edges)");
    std::printf("threads: %d\n", omp_get_max_threads());
    std::printf("rectangles: %zu\n", boxes.size());
    std::printf("ROIs: %zu\n", found.size());
    for (const Stage& stage : kStages)
        std::printf("%s: %.1f ms\n", stage.label, reporter.Milliseconds(stage.benchmark));
    std::printf("peak memory beyond the image: %.1f MB (%.2f x the image's %.1f MB)\n", beyond / kMegabyte,
                beyond / image_bytes, image_bytes / kMegabyte);
    return 0;
}
