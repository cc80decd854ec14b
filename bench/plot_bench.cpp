// Time to draw each plot at 950 x 500 pixels with antialiasing Off, 2x and 4x, as a pane
// paints it: the whole pipeline into a memory context of the target's size. The document is a
// synthetic chart of 24 squares (96 edges) measured with the default settings; each plot is
// drawn for the first ROI alone and for all of them (the MTF and ESF plots draw every other
// ROI in grey).
// It needs a display: a virtual screen of 1600 x 1280 at 96 dpi, with the toolkit drawing
// through X11 and without overlay scroll bars. From a Release build, on two cores:
//   export GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" taskset -c 0,1 ./build/bench/plot_bench
#include "square_grid.h"

#include "document/image_document.h"
#include "document/image_loader.h"
#include "document/roi_autodetect.h"
#include "support/test_image_file.h"
#include "view/plots/plot_bar.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

std::unique_ptr<CImageDocument> g_one_roi;
std::unique_ptr<CImageDocument> g_all_rois;

std::unique_ptr<CImageDocument> ChartDocument(const wxImage& chart, const std::vector<ROIData>& rois)
{
    auto doc = std::make_unique<CImageDocument>();
    doc->m_file_name = "chart.png";
    doc->SetImage(std::make_unique<wxImage>(chart));
    doc->SetROIArray(rois);
    return doc;
}

// Arguments: plot kind, antialiasing scale, 0 for the first ROI alone or 1 for all.
void RenderPlot(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    CPlotBar::antialiasing_scale = static_cast<int>(state.range(1));
    const CImageDocument* doc = state.range(2) ? g_all_rois.get() : g_one_roi.get();
    wxBitmap bitmap(CPlotBar::kImageWidth, CPlotBar::kImageHeight);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
        CPlotBar::Render(doc, kind, CPlotBar::kImageWidth, CPlotBar::kImageHeight, dc);
    state.SetLabel(wxString::Format("%s, %dx, %d ROI", kind == 0 ? "MTF" : kind == 1 ? "ESF" : "distance",
                                    CPlotBar::antialiasing_scale, doc->GetROINumber())
                       .utf8_string());
}

BENCHMARK(RenderPlot)
    ->ArgsProduct({{CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance}, {1, 2, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "the windowing toolkit did not start (is DISPLAY set?)\n");
        return 1;
    }
    wxLog::SetLogLevel(wxLOG_Info); // debug traces dropped, as at the program's start-up
    AddImageHandlers();
    {
        const wxImage chart = testsupport::ToWxImage(RenderSquareGrid(2400, 1600, 6, 4, 160.0));
        std::vector<ROIData> rois;
        DetectAndMeasureROIs(chart, rois, 0.0, nullptr, nullptr);
        if (rois.empty())
        {
            std::fprintf(stderr, "the chart gave no ROI\n");
            return 1;
        }
        g_one_roi = ChartDocument(chart, {rois.front()});
        g_all_rois = ChartDocument(chart, rois);
    }
    CPlotBar::show_lsf = true; // both curve kinds, the ESF plot's most work
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_one_roi.reset();
    g_all_rois.reset();
    wxEntryCleanup();
    return 0;
}
