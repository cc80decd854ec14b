// Paint times of the scrolled image window: a 6000 x 4000 image (24 megapixels, a camera's
// photograph) in a 1280 x 1024 client area; and of the timer tick that moves the dashes of 50
// and of 500 ROI outlines in the program's image window. Each repaint runs the window's paint
// handler synchronously and waits until the X server has the pixels. The screen must have room
// for the window.
// It needs a display: a virtual screen of 1600 x 1280 at 96 dpi, with the toolkit drawing
// through X11 and without overlay scroll bars. From a Release build, on two cores:
//   export GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" taskset -c 0,1 ./build/bench/paint_bench
#include "display_bench.h"
#include "document/image_document.h"
#include "photograph_image.h"
#include "tick_scene.h"
#include "view/image/image_view.h"
#include "view/image/scrolled_image_window.h"
#include "view/image/zoom_steps.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <iostream>
#include <memory>

namespace
{

constexpr int kImageWidth = kPhotographWidth;
constexpr int kImageHeight = kPhotographHeight;
const wxSize kClientSize(1280, 1024);

// The frame with the window, sized so that the client area is 1280 x 1024 beside the scroll
// bars, and the image set at 1:1.
class PaintScene
{
public:
    PaintScene()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "paint bench", wxPoint(0, 0), kClientSize + wxSize(100, 100));
        m_window = new CScrolledImageWindow(m_frame, kClientSize);
        m_window->SetScrollRate(1, 1);
        // Shown at every zoom, so that the client area keeps its size when the image gets small.
        m_window->ShowScrollbars(wxSHOW_SB_ALWAYS, wxSHOW_SB_ALWAYS);
        m_window->SetImage(PhotographSizedImage());
        m_frame->Show();
        // The window manager answers each resize in its own time; the scroll bars take room.
        for (int round = 0; round < 200 && !HasTheClientSize(); ++round)
        {
            const wxSize client = m_window->GetClientSize();
            const wxSize frame_client = m_frame->GetClientSize();
            m_frame->SetClientSize(frame_client + kClientSize - client);
            for (int wait = 0; wait < 10; ++wait)
            {
                wxMilliSleep(5);
                SettleEvents();
            }
        }
        if (!HasTheClientSize())
            std::cerr << "client area " << m_window->GetClientSize().x << " x " << m_window->GetClientSize().y << "\n";
    }

    CScrolledImageWindow& Window() { return *m_window; }
    bool HasTheClientSize() const { return m_window->GetClientSize() == kClientSize; }


    // Paints what is invalid now and waits for the X server.
    void PaintNow()
    {
        m_window->Update();
        WaitForDisplay(*m_window);
    }

    // Sets a zoom step as the image view does: factor, virtual size and scroll offset change
    // together while zooming, with the same image point in the middle before and after.
    void SetZoom(unsigned step)
    {
        CScrolledImageWindow& window = *m_window;
        const double s = window.m_scale;
        const wxPoint top_left = window.CalcUnscrolledPosition(wxPoint(0, 0));
        const wxPoint bottom_right = window.CalcUnscrolledPosition(wxPoint(kClientSize.x, kClientSize.y));
        const double centre_x = (bottom_right.x / s + top_left.x / s) * 0.5;
        const double centre_y = (bottom_right.y / s + top_left.y / s) * 0.5;
        window.m_zooming = true;
        window.m_scale = g_zoom_steps[step];
        window.SetVirtualSize(int(kImageWidth * window.m_scale), int(kImageHeight * window.m_scale));
        window.m_zooming = false;
        window.CenterOn(centre_x, centre_y);
        window.Refresh(false);
    }

private:
    wxFrame* m_frame = nullptr;
    CScrolledImageWindow* m_window = nullptr;
};

PaintScene& Scene()
{
    static PaintScene scene;
    return scene;
}

bool Ready(benchmark::State& state)
{
    if (Scene().HasTheClientSize())
        return true;
    state.SkipWithError("the display is too small for a 1280 x 1024 client area");
    return false;
}

// A full repaint at zoom step state.range(0), centred on the image.
void BM_FullRepaint(benchmark::State& state)
{
    if (!Ready(state))
        return;
    PaintScene& scene = Scene();
    scene.SetZoom(unsigned(state.range(0)));
    scene.Window().CenterOn(kImageWidth / 2.0, kImageHeight / 2.0);
    scene.PaintNow();
    for (auto _ : state)
    {
        scene.Window().Refresh(false);
        scene.PaintNow();
    }
    state.SetLabel("zoom " + std::to_string(g_zoom_steps[state.range(0)]));
}

// Scrolling by one pixel at 1:1, to and fro: the window moves its contents and paints the
// uncovered column.
void BM_ScrollOnePixel(benchmark::State& state)
{
    if (!Ready(state))
        return;
    PaintScene& scene = Scene();
    scene.SetZoom(___GetNearScaleNum(1.0));
    scene.Window().CenterOn(kImageWidth / 2.0, kImageHeight / 2.0);
    scene.PaintNow();
    const wxPoint start = scene.Window().GetViewStart();
    int step = 1;
    for (auto _ : state)
    {
        scene.Window().Scroll(start.x + step, start.y);
        scene.PaintNow();
        step = 1 - step;
    }
}

// The floor under every figure here: repainting a single pixel, with the paint event and the
// round trip to the X server.
void BM_RepaintOnePixel(benchmark::State& state)
{
    if (!Ready(state))
        return;
    PaintScene& scene = Scene();
    scene.SetZoom(___GetNearScaleNum(1.0));
    scene.PaintNow();
    for (auto _ : state)
    {
        scene.Window().RefreshRect(wxRect(0, 0, 1, 1), false);
        scene.PaintNow();
    }
}

// One zoom step in and out again around 1:1 (1.0 and 1.5), each with its full repaint.
void BM_ZoomStep(benchmark::State& state)
{
    if (!Ready(state))
        return;
    PaintScene& scene = Scene();
    const unsigned one = ___GetNearScaleNum(1.0);
    scene.SetZoom(one);
    scene.Window().CenterOn(kImageWidth / 2.0, kImageHeight / 2.0);
    scene.PaintNow();
    unsigned next = one + 1;
    for (auto _ : state)
    {
        scene.SetZoom(next);
        scene.PaintNow();
        next = next == one ? one + 1 : one;
    }
}

// A new image of the same size: converted for the screen once, then painted at 1:1.
void BM_NewImage(benchmark::State& state)
{
    if (!Ready(state))
        return;
    PaintScene& scene = Scene();
    scene.SetZoom(___GetNearScaleNum(1.0));
    const wxImage image = scene.Window().m_image;
    for (auto _ : state)
    {
        scene.Window().SetImage(image);
        scene.PaintNow();
    }
}

// Made by the first tick and closed before the toolkit ends, as the program closes its
// documents before its main window. One at a time: there is one navigator.
std::unique_ptr<TickScene> g_tick_scene;

TickScene& TickSceneOf(int roi_count)
{
    if (!g_tick_scene || g_tick_scene->ROICount() != roi_count)
    {
        g_tick_scene.reset();
        g_tick_scene = std::make_unique<TickScene>(roi_count);
    }
    return *g_tick_scene;
}

// One tick of the outline animation with roi_count ROIs, at zoom step state.range(0), centred
// on the chart's upper left part where the ROIs are: the tick repaints the outlines of those
// in view.
void RunOutlineTicks(benchmark::State& state, int roi_count)
{
    TickScene& scene = TickSceneOf(roi_count);
    if (!scene.Ready())
    {
        state.SkipWithError("the chart, its ROIs or the 1280 x 1024 client area are missing");
        return;
    }
    scene.View().SetZoom(unsigned(state.range(0)));
    scene.View().CenterOn(1500, 1000);
    scene.PaintNow();
    scene.Tick(); // from the look after a repaint to the look of the ticks
    const wxRect2DDouble area = scene.View().GetVisibleRect();
    const wxRect visible(int(area.m_x), int(area.m_y), int(area.m_width) + 1, int(area.m_height) + 1);
    int in_view = 0;
    for (const ROIData& roi : scene.View().GetImageDocument()->GetROIArray())
        in_view += roi.m_rect.Intersects(visible) ? 1 : 0;
    for (auto _ : state)
        scene.Tick();
    state.SetLabel("zoom " + std::to_string(g_zoom_steps[state.range(0)]) + ", " + std::to_string(in_view) + " of " +
                   std::to_string(roi_count) + " ROIs in view");
}

// 50 ROIs, one across the middle of each side edge of 25 squares.
void BM_OutlineTick(benchmark::State& state)
{
    RunOutlineTicks(state, 50);
}

// 500 ROIs, five along each side edge of 50 squares.
void BM_OutlineTickManyROIs(benchmark::State& state)
{
    RunOutlineTicks(state, 500);
}

// The smallest step this image may take (0.01, 60 x 40 pixels), the ones around 1:1 and the
// largest (50).
BENCHMARK(BM_FullRepaint)->Arg(0)->Arg(5)->Arg(8)->Arg(9)->Arg(10)->Arg(11)->Arg(12)->Arg(13)->Arg(16)->Arg(22)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollOnePixel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintOnePixel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewImage)->Unit(benchmark::kMillisecond)->Iterations(5);
// 1:1, and 0.2, where the whole chart and every ROI are in view.
BENCHMARK(BM_OutlineTick)->Arg(11)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineTickManyROIs)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv, [] { g_tick_scene.reset(); });
}
