// Time to render a 6000 x 4000 chessboard chart (24 megapixels), antialiased and turned by
// 5 degrees, on every core and on one; and unturned, where no border is blended.
// It needs no display. From a Release build, on two cores:
//   taskset -c 0,1 ./build/bench/chart_bench
#include "dialogs/chess_board_render.h"
#include "settings/chess_board_settings_values.h"

#include <benchmark/benchmark.h>
#include <omp.h>
#include <wx/image.h>

namespace
{

void Render(benchmark::State& state, double angle, int threads)
{
    CChessBoardSettingsValues::angle = angle;
    CChessBoardSettingsValues::antial = true;
    const int all_threads = omp_get_max_threads();
    omp_set_num_threads(threads > 0 ? threads : all_threads);
    wxImage image(6000, 4000, false);
    for (auto _ : state)
    {
        RenderChessBoard(image, 0, 255, 4000 / 8, 6000 / 12);
        benchmark::DoNotOptimize(image.GetData());
    }
    omp_set_num_threads(all_threads);
    state.counters["Mpx/s"] = benchmark::Counter(24.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_TurnedAllCores(benchmark::State& state) { Render(state, 5.0, 0); }
void BM_TurnedOneCore(benchmark::State& state) { Render(state, 5.0, 1); }
void BM_UnturnedAllCores(benchmark::State& state) { Render(state, 0.0, 0); }

} // namespace

BENCHMARK(BM_TurnedAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TurnedOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnturnedAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
