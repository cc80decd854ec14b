// Reopening a workspace from the main window: "&Open..." of a workspace file that holds one
// 24 megapixel chart (6000 x 4000 JPEG, 18 x 12 squares) with the first 100, 400 or 1500 of
// the ROIs that automatic detection finds on it, from the command to an idle window: the
// chart opened, every ROI measured and added, the panes and plots updated and everything
// drawn. Each case is named by its ROI count; each iteration closes the chart afterwards,
// untimed. It needs a display with room for the window; from a Release build:
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" taskset -c 0,1 ./build/bench/workspace_bench
// with GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0 in the environment.
#include "display_bench.h"
#include "main_window_scene.h"
#include "square_grid.h"

#include "app/files/image_doc_manager.h"
#include "app/frame/main_frame.h"
#include "dialogs/file_dialog.h"
#include "document/image_document.h"
#include "document/image_loader.h"
#include "document/roi_autodetect.h"
#include "support/scratch_folder.h"
#include "support/test_image_file.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

const int kROICounts[] = {100, 400, 1500};

// The chart's ROIs as automatic detection finds them, sorted by their top.
std::vector<wxRect> DetectedROIs(const wxString& chart)
{
    const std::unique_ptr<wxImage> image = LoadImageFile(chart);
    std::vector<ROIData> found;
    if (image)
        DetectAndMeasureROIs(*image, found, 0.0, nullptr, nullptr);
    std::vector<wxRect> rects;
    for (const ROIData& roi : found)
        rects.push_back(roi.m_rect);
    return rects;
}

// The workspace file as the program saves it, with the first count ROIs of the chart.
void WriteWorkspace(const std::string& path, const wxString& chart, const std::vector<wxRect>& rois, int count)
{
    std::ofstream file(path);
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<images>\n"
         << "    <image path=\"" << chart.utf8_string() << "\">\n";
    for (int k = 0; k < count; ++k)
        file << "        <roi l=\"" << rois[k].x << "\" t=\"" << rois[k].y << "\" w=\"" << rois[k].width << "\" h=\""
             << rois[k].height << "\" />\n";
    file << "    </image>\n</images>\n";
}

// The main window with the program's templates, in a settings home of its own, and the
// workspaces written in its scratch folder.
class WorkspaceScene
{
public:
    WorkspaceScene()
    {
        AddImageHandlers();
        const wxString chart = testsupport::SaveTestImage(RenderSquareGrid(6000, 4000, 18, 12, 270.0),
                                                          m_window.Folder(), "chart.jpg");
        const std::vector<wxRect> rois = DetectedROIs(chart);
        if (static_cast<int>(rois.size()) < kROICounts[2])
        {
            std::cerr << "the chart gives only " << rois.size() << " ROIs\n";
            return;
        }
        for (const int count : kROICounts)
            WriteWorkspace(WorkspacePath(count), chart, rois, count);
        SettleToIdle(m_window.Frame());
        m_ready = true;
    }

    bool Ready() const { return m_ready; }

    // "&Open..." with the workspace of count ROIs chosen in the file dialog, to an idle window.
    void Open(int count)
    {
        const wxString path = wxString::FromUTF8(WorkspacePath(count));
        CFileDialogReplacement chosen([&path](const FileDialogRequest&) {
            FileDialogAnswer answer;
            answer.paths.Add(path);
            return answer;
        });
        m_window.RunCommand(wxID_OPEN);
        SettleToIdle(m_window.Frame());
    }
    void CloseAll()
    {
        m_window.Manager().CloseDocuments(true);
        SettleToIdle(m_window.Frame());
    }
    int ROICount()
    {
        const auto* document = dynamic_cast<const CImageDocument*>(m_window.Manager().GetCurrentDocument());
        return document ? document->GetROINumber() : 0;
    }

private:
    std::string WorkspacePath(int count) const
    {
        return m_window.Folder().Path("workspace" + std::to_string(count) + ".vltx");
    }

    MainWindowScene m_window;
    bool m_ready = false;
};

// Made by the first case, once the toolkit runs; gone before the toolkit stops.
std::unique_ptr<WorkspaceScene> g_scene;

void BM_ReopenWorkspace(benchmark::State& state)
{
    if (!g_scene)
        g_scene = std::make_unique<WorkspaceScene>();
    if (!g_scene->Ready())
    {
        state.SkipWithError("no scene");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    int opened = 0;
    for (auto _ : state)
    {
        g_scene->Open(count);
        state.PauseTiming();
        opened = g_scene->ROICount();
        g_scene->CloseAll();
        state.ResumeTiming();
    }
    state.counters["ROIs"] = opened;
}
BENCHMARK(BM_ReopenWorkspace)->Arg(kROICounts[0])->Arg(kROICounts[1])->Arg(kROICounts[2])->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv, [] { g_scene.reset(); });
}
