// Speed and memory of a batch measurement: the whole process as a shell runs it (mtf50 on one
// ROI of a 24 megapixel PNG), started as users start it (through the launcher, which adds huge
// pages for its large blocks) and as the program itself without the launcher's settings, and the
// parts of it measured in this process, so that the lines say where the time goes and what the
// start-up's settings gain and cost.
//
//   batch_bench [IMAGE LEFT TOP RIGHT BOTTOM] [--benchmark_min_time=...]
//
// Without IMAGE a 6000 x 4000 photograph-like edge (blur and noise, so that the PNG compresses
// like a photograph does) is written as a PNG and measured around its centre. This process
// takes the launcher's settings, so the parts are measured as the program runs them.
#include "stage_reporter.h"
#include "start_comparison.h"

#include "document/image_loader.h"
#include "document/roi_measurement.h"
#include "engine/chromatic_data.h"
#include "engine/edge_global_data.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"
#include "support/test_image_file.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr double kMegabyte = 1e6;
constexpr int kProcessRuns = 10;

std::string WriteDefaultImage(const testsupport::ScratchFolder& folder)
{
    testsupport::EdgeSpec spec;
    spec.width = 6000;
    spec.height = 4000;
    spec.sigma = 1.5;
    spec.subsamples = 1;
    spec.noise_sigma = 2.0;
    const std::string path = folder.Path("edge24mp.png");
    testsupport::ToWxImage(testsupport::MakeSlantedEdge(spec)).SaveFile(wxString::FromUTF8(path));
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    StartWithTheProgramsSettings(argv);
    benchmark::Initialize(&argc, argv);
    if (argc != 1 && argc != 6)
    {
        std::fprintf(stderr, "usage: %s [IMAGE LEFT TOP RIGHT BOTTOM] [--benchmark_min_time=SECONDS]\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    AddImageHandlers();
    const testsupport::ScratchFolder folder;
    const std::string image_path = argc == 6 ? argv[1] : WriteDefaultImage(folder);
    const std::vector<std::string> corners = argc == 6 ? std::vector<std::string>(argv + 2, argv + 6)
                                                       : std::vector<std::string>{"2968", "1968", "3031", "2031"};
    const wxRect roi(std::stoi(corners[0]), std::stoi(corners[1]), std::stoi(corners[2]) - std::stoi(corners[0]) + 1,
                     std::stoi(corners[3]) - std::stoi(corners[1]) + 1);

    // A settings folder of the bench's own, so that the stored settings of the user play no part.
    const std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + folder.Path("config")};
    const std::string log = folder.Path("log.txt");
    std::vector<std::string> batch = {"mtf50", image_path};
    batch.insert(batch.end(), corners.begin(), corners.end());
    batch.push_back(log);
    std::vector<std::string> no_image = batch;
    no_image[1] = folder.Path("missing.png");

    const testsupport::ProgramRun check = testsupport::RunProgram(VELTRANE_EXECUTABLE, batch, environment);
    if (check.exit_code != 0)
    {
        std::fprintf(stderr, "the batch run failed (exit code %d):\n%s%s", check.exit_code, check.output.c_str(),
                     testsupport::ReadBytes(log).c_str());
        return 1;
    }
    const std::string first_record = testsupport::ReadBytes(log);
    std::filesystem::remove(log);

    // The processes first, while this one is small: a child's peak memory starts from its
    // parent's. The exit code and the record of each run, the log emptied for the next one.
    const RunResult record = [&log](const testsupport::ProgramRun& run) {
        const std::string written = std::to_string(run.exit_code) + " " + testsupport::ReadBytes(log);
        std::filesystem::remove(log);
        return written;
    };
    const std::vector<StartWay> ways = {
        {"the program itself, tuning off", VELTRANE_PROGRAM, {}},
        {"through the launcher, tuned", VELTRANE_EXECUTABLE, {}},
    };
    const StartComparison whole = CompareStarts(batch, environment, ways, kProcessRuns, record);
    const StartComparison start_up = CompareStarts(no_image, environment, ways, kProcessRuns, record);
    if (!whole.same_results || !start_up.same_results)
    {
        std::fprintf(stderr, "the runs did not all leave the same record and exit code\n");
        return 1;
    }

    const std::unique_ptr<wxImage> image = LoadImageFile(wxString::FromUTF8(image_path));
    RegisterStage("Decode", [&] { LoadImageFile(wxString::FromUTF8(image_path)); });
    RegisterStage("Measure", [&] {
        EdgeNoiseData noise{};
        std::unique_ptr<EdgeGlobalData> edge;
        benchmark::DoNotOptimize(MeasureROIRect(roi, *image, 0.0, noise, edge));
    });
    StageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double decode = reporter.Milliseconds("Decode");
    const double measure = reporter.Milliseconds("Measure");
    const double image_bytes = 3.0 * image->GetWidth() * image->GetHeight();
    std::printf("image: %d x %d, %s (%.1f MB on disk)\n", image->GetWidth(), image->GetHeight(), image_path.c_str(),
                std::filesystem::file_size(image_path) / kMegabyte);
    std::printf("ROI: %d x %d at (%d, %d)\n", roi.width, roi.height, roi.x, roi.y);
    PrintStartComparison("whole process", whole);
    PrintStartComparison("start-up and exit without an image", start_up);
    std::printf("every run: the same record and exit code\n");
    // The parts are timed apart, so they need not add up to the whole exactly.
    const ProcessFigures& tuned = whole.figures[1];
    std::printf("image decoding: %.1f ms (%.0f %% of the tuned whole)\n", decode, 100.0 * decode / tuned.wall_ms);
    std::printf("measurement: %.3f ms\n", measure);
    std::printf("peak memory of the tuned process: %.2f x the image's %.1f MB\n",
                tuned.peak_mb * kMegabyte / image_bytes, image_bytes / kMegabyte);
    std::printf("record: %s", first_record.c_str());
    return 0;
}
