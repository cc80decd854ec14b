// Launch to the first window: from the start of the process, as a shell starts the program
// with no arguments, to the moment the X server maps the program's first window; then the
// program is ended. Started as the user starts it (through the launcher, with the start-up's
// settings) and as the program itself without them. It needs a display with a window manager;
// from a Release build, with GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0 NO_AT_BRIDGE=1 exported:
//   xvfb-run -a -s "-screen 0 1600x1280x24 -dpi 96" sh -c 'openbox & sleep 1; ./build/bench/window_start_bench'
// On a busy machine, let the two ways take turns: --benchmark_repetitions=4
// --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include "support/program_run.h"
#include "support/scratch_folder.h"

#include "platform/tuned_start.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kStarts = 10;
constexpr auto kPatience = std::chrono::seconds(60);

struct StartWay
{
    const char* name;
    const char* program;
};

const StartWay kWays[] = {
    {"FirstWindow/launcher", VELTRANE_EXECUTABLE},
    {"FirstWindow/program_untuned", VELTRANE_PROGRAM},
};

// The process that owns window, as the toolkit records it on its top-level windows; 0 when
// the window has not said or is gone.
long WindowProcess(Display* display, Window window)
{
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// Windows of other programs may go before they are looked at.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

bool IsMapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped;
}

// Waits for the first window of process pid to be mapped: every new top-level window is
// watched as it is created (a window manager maps it after taking it into its frame, without
// the root window seeing it). False after the patience runs out.
bool WaitForFirstWindow(Display* display, pid_t pid)
{
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline)
    {
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            Window window = None;
            if (event.type == CreateNotify)
            {
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
                // Mapped before the watch began: it counts from now.
                if (IsMapped(display, event.xcreatewindow.window))
                    window = event.xcreatewindow.window;
            }
            else if (event.type == MapNotify)
                window = event.xmap.window;
            if (window != None && WindowProcess(display, window) == pid)
                return true;
        }
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 100);
    }
    return false;
}

void FirstWindow(benchmark::State& state, const char* program)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        state.SkipWithError("no display");
        return;
    }
    XSetErrorHandler(IgnoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    // Settings of its own, so that every start opens the same window.
    const testsupport::ScratchFolder folder;
    const std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + folder.Path("config")};
    for (auto _ : state)
    {
        const testsupport::RunningProgram running =
            testsupport::StartProgram(program, {}, environment, StartVariables());
        const bool shown = WaitForFirstWindow(display, running.pid);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - running.start).count());
        kill(running.pid, SIGTERM);
        const testsupport::ProgramRun run = testsupport::FinishProgram(running);
        if (!shown)
        {
            state.SkipWithError(("no window: " + run.output).c_str());
            break;
        }
        // Its windows gone before the next start.
        XSync(display, True);
    }
    XCloseDisplay(display);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const StartWay& way : kWays)
        benchmark::RegisterBenchmark(way.name, FirstWindow, way.program)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kStarts);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
