// Speed and memory of a document's automatic ROI detection: the image opened as a
// document, the detector's rectangles, their measurement as ROI records and the mean ROI
// with the field curves, printed as plain lines.
//
//   autodetect_bench [IMAGE] [--benchmark_min_time=...]
//
// Without IMAGE a synthetic 12 megapixel chart of 108 squares (432 edges) is rendered and
// opened from a PNG file. OMP_NUM_THREADS sets the threads.
#include "image_bench_arguments.h"
#include "peak_memory.h"
#include "square_grid.h"
#include "stage_reporter.h"

#include "document/image_document.h"
#include "document/image_loader.h"
#include "document/measurement_settings.h"
#include "document/roi_autodetect.h"
#include "support/scratch_folder.h"
#include "support/test_image_file.h"

#include <benchmark/benchmark.h>
#include <omp.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <vector>

namespace
{

const std::vector<Stage> kStages = {
    {"Open", "open the image"},
    {"DetectAndMeasure", "detect and measure (wall time)"},
    {"Detect", "detector rectangles"},
    {"Measure", "ROI measurements"},
    {"Summary", "mean ROI and field curves"},
};

// A 4000 x 3000 grey chart: 12 x 9 dark squares of 160 pixels turned by 5 degrees.
wxString WriteDefaultChart(const testsupport::ScratchFolder& folder)
{
    const wxString path = wxString::FromUTF8(folder.Path("chart.png"));
    testsupport::ToWxImage(RenderSquareGrid(4000, 3000, 12, 9, 160.0)).SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    if (!TakeImageBenchArguments(argc, argv))
        return 2;
    wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        std::fprintf(stderr, "cannot start the image library\n");
        return 1;
    }
    wxLog::SetLogLevel(wxLOG_Info); // debug traces dropped, as at the program's start-up
    AddImageHandlers();
    const testsupport::ScratchFolder folder;
    const wxString path = argc == 2 ? wxString::FromUTF8(argv[1]) : WriteDefaultChart(folder);
    CImageDocument doc;
    if (!doc.OnOpenDocument(path))
    {
        std::fprintf(stderr, "cannot open image %s\n", path.utf8_str().data());
        return 1;
    }
    const wxImage& image = *doc.GetImage();

    std::vector<ROIData> found;
    const size_t beyond =
        PeakResidentGrowth([&] { DetectAndMeasureROIs(image, found, doc.m_desharp, doc.mp_exif, nullptr); });
    const MeasurementParameters parameters = MeasurementParametersFromSettings(doc.m_desharp);
    const std::vector<ROIBox> boxes = DetectROIBoxes(image, parameters, nullptr);

    RegisterStage("Open", [&] {
        CImageDocument other;
        other.OnOpenDocument(path);
    });
    RegisterStage("DetectAndMeasure", [&] {
        std::vector<ROIData> rois;
        DetectAndMeasureROIs(image, rois, doc.m_desharp, doc.mp_exif, nullptr);
    });
    RegisterStage("Detect", [&] { DetectROIBoxes(image, parameters, nullptr); });
    RegisterStage("Measure", [&] { MeasureFoundROIs(image, boxes, parameters, doc.mp_exif); });
    doc.SetROIArray(found);
    RegisterStage("Summary", [&] { doc.RecalcSummary(); });
    StageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double image_bytes = 3.0 * image.GetWidth() * image.GetHeight();
    std::printf("image: %d x %d, %s\n", image.GetWidth(), image.GetHeight(),
                argc == 2 ? argv[1] : "synthetic chart of 108 squares (432 edges)");
    std::printf("threads: %d\n", omp_get_max_threads());
    std::printf("rectangles: %zu\n", boxes.size());
    std::printf("ROIs: %zu\n", found.size());
    PrintStages(reporter, kStages);
    PrintPeakBeyondImage(beyond, image_bytes);
    return 0;
}
