// The results table pane with thousands of rows: appending them at once (keys, the grid's
// notification, fitting the row labels, the repaint), adding one image's rows to a long
// table, and scrolling it. Each figure ends when the X server has the pixels.
// It needs a display: a virtual screen of 1600 x 1280 at 96 dpi, with the toolkit drawing
// through X11 and without overlay scroll bars. From a Release build, on two cores:
//   export GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" taskset -c 0,1 ./build/bench/table_bench
#include "display_bench.h"
#include "table/results_list.h"
#include "table/row_grid.h"
#include "table/table_bar.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <vector>

namespace
{

// Rows as a chart of many images gives them: a dozen ROIs per file name, every row's
// numbers its own.
std::vector<ResultRecord> ChartRows(int count, int first = 0)
{
    std::vector<ResultRecord> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int k = first; k < first + count; ++k)
    {
        ResultRecord row;
        row.m_name = wxString::Format("IMG_%04d.JPG", k / 12);
        row.m_box_w = 64 + k % 7;
        row.m_box_h = 128;
        row.m_left = k;
        row.m_dist_center = (k % 100) / 100.0;
        row.m_angle = 4.0 + (k % 13) * 0.1;
        row.m_mtf50_lph = 1500.0 + k % 1000;
        row.m_rise_ph = 900.0 + k % 500;
        rows.push_back(row);
    }
    return rows;
}

// A frame with the pane in a client area as large as a docked table gets on a big screen.
class TableScene
{
public:
    TableScene()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "table bench", wxPoint(0, 0), wxSize(1200, 600));
        m_bar = new CTableBar(m_frame);
        m_bar->Init(*m_frame);
        m_frame->Show();
        SettleEvents();
    }

    CTableBar& Bar() { return *m_bar; }
    CRowGrid& Grid() { return *m_bar->GetGrid(); }

    // Paints what is invalid now in the grid's windows and waits for the X server.
    void PaintNow()
    {
        CRowGrid& grid = Grid();
        grid.Update();
        grid.GetGridWindow()->Update();
        grid.GetGridRowLabelWindow()->Update();
        grid.GetGridColLabelWindow()->Update();
        WaitForDisplay(*grid.GetGridWindow());
    }

    void Empty()
    {
        ClearResultRows(g_results, *m_bar);
        PaintNow();
    }

private:
    wxFrame* m_frame = nullptr;
    CTableBar* m_bar = nullptr;
};

TableScene& Scene()
{
    static TableScene scene;
    return scene;
}

// state.range(0) rows appended at once to an empty table, as "Add All" over many images does.
void BM_AppendRowsAtOnce(benchmark::State& state)
{
    TableScene& scene = Scene();
    const std::vector<ResultRecord> rows = ChartRows(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        scene.Empty();
        state.ResumeTiming();
        AddResultRows(rows, g_results, &scene.Bar());
        scene.PaintNow();
    }
    scene.Empty();
}

// The part of the above that measures every row label to fit the label column.
void BM_FitRowLabels(benchmark::State& state)
{
    TableScene& scene = Scene();
    AddResultRows(ChartRows(static_cast<int>(state.range(0))), g_results, &scene.Bar());
    for (auto _ : state)
        scene.Bar().FitRowLabels();
    scene.Empty();
}

// One image's dozen rows added to a table of state.range(0) rows ("Add Data" late in a session).
void BM_AddTwelveRowsToALongTable(benchmark::State& state)
{
    TableScene& scene = Scene();
    const int existing = static_cast<int>(state.range(0));
    AddResultRows(ChartRows(existing), g_results, &scene.Bar());
    const std::vector<ResultRecord> rows = ChartRows(12, existing);
    scene.PaintNow();
    for (auto _ : state)
    {
        AddResultRows(rows, g_results, &scene.Bar());
        scene.PaintNow();
        state.PauseTiming();
        for (int k = 0; k < 12; ++k)
            g_results.Erase(static_cast<unsigned>(existing));
        scene.Bar().NotifyRowsDeleted(static_cast<unsigned>(existing), 12);
        scene.PaintNow();
        state.ResumeTiming();
    }
    scene.Empty();
}

// One page down and back up again in a table of state.range(0) rows, each with its repaint.
void BM_ScrollOnePage(benchmark::State& state)
{
    TableScene& scene = Scene();
    AddResultRows(ChartRows(static_cast<int>(state.range(0))), g_results, &scene.Bar());
    CRowGrid& grid = scene.Grid();
    grid.Scroll(0, grid.GetNumberRows() / 2 * grid.GetDefaultRowSize() / grid.GetScrollLineY());
    scene.PaintNow();
    const wxPoint start = grid.GetViewStart();
    const int page = grid.GetGridWindow()->GetClientSize().y / grid.GetScrollLineY();
    int step = page;
    for (auto _ : state)
    {
        grid.Scroll(start.x, start.y + step);
        scene.PaintNow();
        step = page - step;
    }
    scene.Empty();
}

BENCHMARK(BM_AppendRowsAtOnce)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitRowLabels)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddTwelveRowsToALongTable)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollOnePage)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv);
}
