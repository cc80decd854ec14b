#include "display_bench.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>

#include <iostream>

int RunBenchmarksOnDisplay(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::cerr << "The windowing toolkit did not start (is DISPLAY set?)\n";
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // As in the program: no assertion dialog that would stop an unattended run.
    wxSetAssertHandler(nullptr);
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activation(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}

void SettleEvents()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int round = 0; round < 50 && (loop->Pending() || wxTheApp->HasPendingEvents()); ++round)
    {
        while (loop->Pending())
            loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
}

void WaitForDisplay(wxWindow& window)
{
    wxClientDC dc(&window);
    wxColour colour;
    dc.GetPixel(0, 0, &colour);
    benchmark::DoNotOptimize(colour);
}
