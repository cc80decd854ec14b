// Time per measured ROI: the manual measurement of a 100 x 60 rectangle with the default
// settings, with Subsampling 20 and with binning, and the detector's 56 x 56 strict window.
// It needs no display. From a Release build, on two cores:
//   taskset -c 0,1 ./build/bench/engine_bench
#include "engine/luminance.h"
#include "support/measure_roi.h"

#include <benchmark/benchmark.h>

using namespace testsupport;

namespace
{

// A vertical edge at 5 degrees blurred by sigma 1, as in the engine's tests.
const RGBImage& DefaultEdge()
{
    static const RGBImage image = MakeSlantedEdge(EdgeSpec{});
    return image;
}

const RGBImage& DetectorWindow()
{
    static const RGBImage image = [] {
        EdgeSpec spec;
        spec.width = spec.height = 56;
        return MakeSlantedEdge(spec);
    }();
    return image;
}

void Measure(benchmark::State& state, const RGBImage& image, const MeasureSettings& settings)
{
    SetLumaWeights(settings.color_conversion);
    for (auto _ : state)
    {
        Measurement m = MeasureROI(image, 0, 0, image.width, image.height, settings, false);
        if (!m.curves)
        {
            state.SkipWithError("no edge found");
            break;
        }
        benchmark::DoNotOptimize(m.curves->m_mtf.data());
    }
}

void BM_DefaultROI(benchmark::State& state) { Measure(state, DefaultEdge(), MeasureSettings{}); }

void BM_Subsampling20(benchmark::State& state)
{
    MeasureSettings s;
    s.BinCount = 800;
    Measure(state, DefaultEdge(), s);
}

void BM_Binning(benchmark::State& state)
{
    MeasureSettings s;
    s.Interpolation = 1;
    Measure(state, DefaultEdge(), s);
}

void BM_DetectorWindow(benchmark::State& state) { Measure(state, DetectorWindow(), DetectorSettings()); }

} // namespace

BENCHMARK(BM_DefaultROI)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Subsampling20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Binning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetectorWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
