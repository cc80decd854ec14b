// Time to draw the printed report's page as the print preview does: the page of an A4 sheet
// at 600 dpi (4960 x 7016 printer pixels) drawn into a memory context of the preview's size at
// 100 % (794 x 1123) and 200 % zoom. The document is a 6000 x 4000 synthetic chart of 24
// squares measured with the default settings (the detector finds several ROIs along each long
// edge), the size of a 24 megapixel camera's photograph.
// It needs a display: a virtual screen of 1600 x 1280 at 96 dpi, with the toolkit drawing
// through X11 and without overlay scroll bars. From a Release build, on two cores:
//   export GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" taskset -c 0,1 ./build/bench/report_bench
#include "display_bench.h"
#include "square_grid.h"

#include "document/image_document.h"
#include "document/roi_autodetect.h"
#include "support/test_image_file.h"
#include "view/plots/plot_bar.h"
#include "view/report/print_out.h"

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>

#include <memory>
#include <vector>

namespace
{

const wxSize kPrinterPage(4960, 7016);

// The chart with its ROIs, made on first use.
const CImageDocument& Chart()
{
    static const std::unique_ptr<CImageDocument> chart = [] {
        const wxImage image = testsupport::ToWxImage(RenderSquareGrid(6000, 4000, 6, 4, 400.0));
        std::vector<ROIData> rois;
        DetectAndMeasureROIs(image, rois, 0.0, nullptr, nullptr);
        auto doc = std::make_unique<CImageDocument>();
        doc->m_file_name = "chart.png";
        doc->SetImage(std::make_unique<wxImage>(image));
        doc->SetROIArray(rois);
        return doc;
    }();
    return *chart;
}

// Argument: the preview's zoom in per cent.
void PreviewPage(benchmark::State& state)
{
    const CImageDocument& chart = Chart();
    if (chart.GetROINumber() == 0)
    {
        state.SkipWithError("the chart gave no ROI");
        return;
    }
    CPlotBar::show_lsf = true; // both curve kinds, the ESF plot's most work
    const int zoom = static_cast<int>(state.range(0));
    const wxSize size(794 * zoom / 100, 1123 * zoom / 100);
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    CPrintOut printout(&chart);
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(600, 600);
    printout.SetPageSizePixels(kPrinterPage.x, kPrinterPage.y);
    for (auto _ : state)
    {
        dc.SetUserScale(1, 1);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.OnPrintPage(1);
    }
    state.SetLabel(wxString::Format("%dx%d, %d ROI", size.x, size.y, chart.GetROINumber()).utf8_string());
}

BENCHMARK(PreviewPage)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv);
}
