// Speed and memory of a batch measurement: the whole process as a shell runs it (mtf50 on one
// ROI of a 24 megapixel PNG), and the parts of it measured in this process, so that the lines
// say where the time goes.
//
//   batch_bench [IMAGE LEFT TOP RIGHT BOTTOM] [--benchmark_min_time=...]
//
// Without IMAGE a 6000 x 4000 photograph-like edge (blur and noise, so that the PNG compresses
// like a photograph does) is written as a PNG and measured around its centre.
#include "stage_reporter.h"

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
    const std::unique_ptr<wxImage> image = LoadImageFile(wxString::FromUTF8(image_path));

    long peak_kb = 0;
    RegisterStage("Process",
                  [&] { peak_kb = testsupport::RunProgram(VELTRANE_EXECUTABLE, batch, environment).peak_resident_kb; });
    RegisterStage("StartUp", [&] { testsupport::RunProgram(VELTRANE_EXECUTABLE, no_image, environment); });
    RegisterStage("Decode", [&] { LoadImageFile(wxString::FromUTF8(image_path)); });
    RegisterStage("Measure", [&] {
        EdgeNoiseData noise{};
        std::unique_ptr<EdgeGlobalData> edge;
        benchmark::DoNotOptimize(MeasureROIRect(roi, *image, 0.0, noise, edge));
    });
    StageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double process = reporter.Milliseconds("Process");
    const double start_up = reporter.Milliseconds("StartUp");
    const double decode = reporter.Milliseconds("Decode");
    const double measure = reporter.Milliseconds("Measure");
    const double image_bytes = 3.0 * image->GetWidth() * image->GetHeight();
    std::printf("image: %d x %d, %s (%.1f MB on disk)\n", image->GetWidth(), image->GetHeight(), image_path.c_str(),
                std::filesystem::file_size(image_path) / kMegabyte);
    std::printf("ROI: %d x %d at (%d, %d)\n", roi.width, roi.height, roi.x, roi.y);
    std::printf("whole process: %.1f ms\n", process);
    std::printf("  start-up and exit without an image: %.1f ms\n", start_up);
    // The parts are timed apart, so they need not add up to the whole exactly.
    std::printf("  image decoding: %.1f ms (%.0f %% of the whole)\n", decode, 100.0 * decode / process);
    std::printf("  measurement: %.3f ms\n", measure);
    std::printf("peak memory of the process: %.1f MB (%.2f x the image's %.1f MB)\n", peak_kb * 1024 / kMegabyte,
                peak_kb * 1024 / image_bytes, image_bytes / kMegabyte);
    const std::string record = testsupport::ReadBytes(log);
    std::printf("record: %s", record.substr(0, record.find('\n') + 1).c_str());
    return 0;
}
