#include "support/gui/gui_events.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>

namespace testsupport
{

namespace
{

// Enough rounds for a chain of events that queue further events; a window that asks for idle
// time on every round must not hold a test forever.
constexpr int kMaxRounds = 200;

bool RunOneRound(wxEventLoopBase& loop)
{
    bool worked = false;
    while (loop.Pending())
    {
        loop.Dispatch();
        worked = true;
    }
    if (wxTheApp->HasPendingEvents())
    {
        wxTheApp->ProcessPendingEvents();
        worked = true;
    }
    if (loop.ProcessIdle())
        worked = true;
    return worked;
}

// Sees a window's paint events before the window itself does, and leaves them to it.
class PaintCounter : public wxEvtHandler
{
public:
    PaintCounter() { Bind(wxEVT_PAINT, &PaintCounter::OnPaint, this); }
    int Count() const { return m_count; }

private:
    void OnPaint(wxPaintEvent& event)
    {
        ++m_count;
        event.Skip();
    }

    int m_count = 0;
};

} // namespace

void PumpEvents()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop == nullptr)
        return;
    for (int round = 0; round < kMaxRounds; ++round)
        if (!RunOneRound(*loop))
            return;
}

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;)
    {
        PumpEvents();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // The answer has to come from the X server; give it a moment.
        wxMilliSleep(2);
    }
}

bool RepaintAndWait(wxWindow& window, int timeout_ms)
{
    PaintCounter counter;
    window.PushEventHandler(&counter);
    window.Refresh(false);
    const bool painted = WaitUntil([&counter] { return counter.Count() > 0; }, timeout_ms);
    window.PopEventHandler();
    return painted;
}

} // namespace testsupport
