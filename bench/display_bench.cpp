/*
 * Runs window benchmarks inside an active toolkit event loop and brings windows to rest between
 * measurements. SettleEvents drains ready events in bounded rounds. SettleToIdle adds idle passes,
 * then paints and waits on the X server. The two wait functions make a timing include drawing the
 * server has actually done. The settle and wait functions use the active loop, so they belong
 * inside benchmarks run by RunBenchmarksOnDisplay.
 */
#include "display_bench.h"

#include "support/gui/toolkit_start.h"

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/utils.h>
#include <wx/window.h>

int RunBenchmarksOnDisplay(int argc, char** argv, const std::function<void()>& before_cleanup)
{
    benchmark::Initialize(&argc, argv);
    if (!StartToolkitUnattended(argc, argv))
        return 1;
    // As in the program: no assertion dialog that would stop an unattended run.
    wxSetAssertHandler(nullptr);
    {
        // The loop lives in this block, so it is deactivated and destroyed before
        // benchmark::Shutdown and wxEntryCleanup.
        wxGUIEventLoop loop;
        wxEventLoopActivator activation(&loop);
        benchmark::RunSpecifiedBenchmarks();
        if (before_cleanup)
            before_cleanup();
    }
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}

void SettleEvents()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // At most 50 rounds, so handlers that keep posting events cannot hold the bench for ever.
    for (int round = 0; round < 50 && (loop->Pending() || wxTheApp->HasPendingEvents()); ++round)
    {
        while (loop->Pending())
            loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
}

void SettleToIdle(wxWindow& window)
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Idle handlers can request more passes; at most 1000 rounds bound that.
    for (int round = 0; round < 1000; ++round)
    {
        SettleEvents();
        if (!loop->ProcessIdle() && !loop->Pending() && !wxTheApp->HasPendingEvents())
            break;
    }
    window.Update();
    WaitForDisplay(window);
}

void WaitForDisplay(wxWindow& window)
{
    wxClientDC dc(&window);
    wxColour colour;
    dc.GetPixel(0, 0, &colour);
    benchmark::DoNotOptimize(colour);
}

void WaitForServer()
{
    XSync(wxGetX11Display(), False);
}
