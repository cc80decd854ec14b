// "Automatic ROI detection..." run from the main window on a 24 megapixel chart (6000 x 4000).
// BM_AutomaticDetection, on the default chart of 60 squares: how long the command takes from
// the menu to the measured ROIs in the document, and how long the window goes without
// handling its paint events meanwhile (the longest time between two progress steps, or from
// the command's start or to its end). BM_DetectionToIdle, on a chart of 12 x 9 squares (about
// 1080 ROIs): from the menu to an idle window, with the panes and plots showing the ROIs and
// everything drawn, and the part of it after the last progress step ("Finished, found %d
// ROI"). Each iteration takes the detection back afterwards. OMP_NUM_THREADS sets the threads.
// It needs a display with room for the window: a virtual screen of 1600 x 1280 at 96 dpi, with
// the toolkit drawing through X11 and without overlay scroll bars. From a Release build, on two
// cores:
//   export GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" taskset -c 0,1 ./build/bench/autodetect_window_bench
#include "bench_image.h"
#include "display_bench.h"
#include "main_window_scene.h"
#include "square_grid.h"

#include "app/files/image_doc_manager.h"
#include "app/frame/main_frame.h"
#include "document/image_document.h"
#include "resources/command_ids.h"
#include "support/scratch_folder.h"
#include "support/test_image_file.h"

#include <benchmark/benchmark.h>
#include <omp.h>
#include <wx/log.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// The main window over one open chart; the status line's repaints are the progress steps,
// each of which lets the window handle its paint events.
class DetectionScene
{
public:
    explicit DetectionScene(const testsupport::RGBImage& chart)
    {
        wxLog::SetLogLevel(wxLOG_Info); // debug traces dropped, as at the program's start-up
        const wxString path = SaveTestImage(chart, m_window.Folder(), "chart.bmp");
        m_window.Manager().CreateDocument(path, wxDOC_SILENT);
        m_doc = dynamic_cast<CImageDocument*>(m_window.Manager().GetCurrentDocument());
        m_window.Frame().GetStatusBar()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            event.Skip();
            m_steps.push_back(Clock::now());
        });
        // What opening the chart left to draw is no part of the first detection.
        SettleToIdle(m_window.Frame());
    }

    // The command's time; longest_gap gets the longest time without a progress step.
    Clock::duration Detect(Clock::duration& longest_gap)
    {
        const Clock::time_point start = Clock::now();
        RunCommand();
        const Clock::time_point end = Clock::now();
        Clock::time_point last = start;
        longest_gap = Clock::duration::zero();
        for (const Clock::time_point step : m_steps)
        {
            longest_gap = std::max(longest_gap, step - last);
            last = step;
        }
        longest_gap = std::max(longest_gap, end - last);
        return end - start;
    }
    // The command's time to an idle window; after_finished gets the time from its last
    // progress step ("Finished, found %d ROI") to the idle window.
    Clock::duration DetectToIdle(Clock::duration& after_finished)
    {
        const Clock::time_point start = Clock::now();
        RunCommand();
        const Clock::time_point finished = m_steps.empty() ? start : m_steps.back();
        SettleToIdle(m_window.Frame());
        const Clock::time_point idle = Clock::now();
        after_finished = idle - finished;
        return idle - start;
    }
    // Takes the found ROIs back, so that each detection starts on the bare chart.
    void Undo()
    {
        m_doc->GetCommandProcessor()->Undo();
        SettleToIdle(m_window.Frame());
    }

    const CImageDocument& Document() const { return *m_doc; }
    size_t Steps() const { return m_steps.size(); }

private:
    // "Automatic ROI detection..." as its menu item runs it, its progress steps noted afresh.
    void RunCommand()
    {
        m_steps.clear();
        m_window.RunCommand(ID_AUTO_DETECT_ROI);
    }

    MainWindowScene m_window;
    CImageDocument* m_doc = nullptr;
    std::vector<Clock::time_point> m_steps;
};

void BM_AutomaticDetection(benchmark::State& state)
{
    DetectionScene scene(RenderDefaultChart().image);
    double longest_gap_ms = 0;
    int rois = 0;
    for (auto _ : state)
    {
        Clock::duration gap;
        const Clock::duration took = scene.Detect(gap);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        longest_gap_ms = std::max(longest_gap_ms, Milliseconds(gap));
        rois = scene.Document().GetROINumber();
        scene.Undo();
    }
    state.counters["threads"] = omp_get_max_threads();
    state.counters["ROIs"] = rois;
    state.counters["progress_steps"] = static_cast<double>(scene.Steps());
    state.counters["longest_unpainted_ms"] = longest_gap_ms;
}
BENCHMARK(BM_AutomaticDetection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DetectionToIdle(benchmark::State& state)
{
    DetectionScene scene(RenderSquareGrid(6000, 4000, 12, 9, 300.0));
    int rois = 0;
    double after_finished_ms = 0;
    for (auto _ : state)
    {
        Clock::duration after_finished;
        state.SetIterationTime(std::chrono::duration<double>(scene.DetectToIdle(after_finished)).count());
        after_finished_ms += Milliseconds(after_finished);
        rois = scene.Document().GetROINumber();
        scene.Undo();
    }
    state.counters["threads"] = omp_get_max_threads();
    state.counters["ROIs"] = rois;
    state.counters["after_finished_ms"] = after_finished_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DetectionToIdle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv);
}
