// Speed and memory of a document's automatic ROI detection: the whole process that opens the
// image, detects and measures (without and with the settings the launcher gives the program:
// huge pages and sleeping threads), then in this process the image opened as a document, the
// detector's rectangles, their measurement as ROI records and the mean ROI with the field
// curves, printed as plain lines.
//
// It needs no display. From a Release build, on two cores:
//   taskset -c 0,1 ./build/bench/autodetect_bench [IMAGE] [--benchmark_min_time=...]
//
// Without IMAGE a synthetic 12 megapixel chart of 108 squares (432 edges) is rendered and
// opened from a PNG file. OMP_NUM_THREADS sets the threads. This process takes the launcher's
// settings, so the parts are measured as the program runs them.
#include "image_bench_arguments.h"
#include "peak_memory.h"
#include "square_grid.h"
#include "stage_reporter.h"
#include "start_comparison.h"

#include "document/image_document.h"
#include "document/image_loader.h"
#include "document/measurement_settings.h"
#include "document/results_row.h"
#include "document/roi_autodetect.h"
#include "platform/tuned_start.h"
#include "table/md5.h"
#include "table/results_list.h"
#include "support/scratch_folder.h"
#include "support/test_image_file.h"

#include <benchmark/benchmark.h>
#include <omp.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// The argument that makes the bench a whole process of the program's kind.
const char kWholeProcess[] = "--whole-process";
constexpr int kProcessRuns = 10;

// Without and with the launcher's settings, each setting alone and the other ways the OpenMP
// threads can wait.
std::vector<StartWay> StartWays(const std::string& bench)
{
    const std::string huge_pages = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
    const std::string passive_wait = "OMP_WAIT_POLICY=passive";
    return {
        {"no settings", bench, {}},
        {"the launcher's settings", bench, {huge_pages, passive_wait}},
        {"huge pages alone", bench, {huge_pages}},
        {"passive wait alone", bench, {passive_wait}},
        {"huge pages, active wait", bench, {huge_pages, "OMP_WAIT_POLICY=active"}},
        {"huge pages, spin count 10000", bench, {huge_pages, "GOMP_SPINCOUNT=10000"}},
    };
}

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

// One digest of the rows of the ROIs found and of their ESF, LSF and MTF curves, so that two
// runs can be told to have found the same figures.
std::string ResultsDigest(const CImageDocument& doc)
{
    CMD5 digest;
    for (const ResultRecord& row : MakeResultRecords(doc))
        digest.Update(CResultsList::GetKey(row).data(), 32);
    for (const ROIData& roi : doc.GetROIArray())
        for (const std::vector<RGBTriple>* curve : {&roi.mp_chromatic->m_esf, &roi.mp_chromatic->m_lsf,
                                                     &roi.mp_chromatic->m_mtf})
            digest.Update(curve->data(), curve->size() * sizeof(RGBTriple));
    digest.Finalize();
    return digest.HexDigest();
}

// The whole process as the program runs it: open the image as a document, detect and measure
// its ROIs; then the count and the digest of what was found.
int DetectInWholeProcess(const char* path)
{
    wxInitializer toolkit;
    wxLog::SetLogLevel(wxLOG_Info);
    AddImageHandlers();
    CImageDocument doc;
    if (!doc.OnOpenDocument(wxString::FromUTF8(path)))
        return 1;
    std::vector<ROIData> found;
    DetectAndMeasureROIs(*doc.GetImage(), found, doc.m_desharp, doc.mp_exif, nullptr);
    doc.SetROIArray(found);
    std::printf("%zu ROIs, digest %s\n", found.size(), ResultsDigest(doc).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    StartWithTheProgramsSettings(argv);
    if (argc == 3 && std::string(argv[1]) == kWholeProcess)
        return DetectInWholeProcess(argv[2]);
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

    // First, while this process is small: a child's peak memory starts from its parent's.
    const RunResult found_rois = [](const testsupport::ProgramRun& run) { return run.output; };
    const StartComparison whole = CompareStarts({kWholeProcess, path.utf8_string()}, {},
                                                StartWays(std::filesystem::read_symlink("/proc/self/exe")),
                                                kProcessRuns, found_rois);
    if (!whole.same_results)
    {
        std::fprintf(stderr, "the runs did not all find the same ROIs with the same figures\n");
        return 1;
    }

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
    PrintStartComparison("whole process (open, detect, measure)", whole);
    std::printf("every run: %s", whole.first_result.c_str());
    PrintStages(reporter, kStages);
    PrintPeakBeyondImage(beyond, image_bytes);
    return 0;
}
