/*
 * Checks that PumpEvents runs queued calls and idle handlers yet returns when idle requests never
 * stop, and that WaitUntil both times out and sees changes made by queued calls.
 */
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <chrono>

namespace testsupport
{
namespace
{

TEST(PumpEvents, RunsQueuedCallsAndTheIdleHandlersTheyLeadTo)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "pump");
    int idle_calls = 0;
    bool called = false;
    frame->Bind(wxEVT_IDLE, [&](wxIdleEvent&) { ++idle_calls; });
    // The queued call only runs when pumped, and handling it leads to idle events for the frame.
    frame->CallAfter([&] { called = true; });
    PumpEvents();
    EXPECT_TRUE(called);
    EXPECT_GT(idle_calls, 0);
    frame->Destroy();
    // Destroy only schedules deletion; this pump deletes the frame while the locals its handlers
    // capture still exist.
    PumpEvents();
}

TEST(PumpEvents, ReturnsWhileAWindowKeepsAskingForIdleTime)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "greedy");
    // Asking for more idle time on every event would loop forever without PumpEvents' cap on
    // rounds; the test passes by returning.
    frame->Bind(wxEVT_IDLE, [](wxIdleEvent& event) { event.RequestMore(); });
    PumpEvents();
    frame->Destroy();
    PumpEvents();
}

TEST(WaitUntil, GivesUpAfterItsTimeout)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WaitUntil([] { return false; }, 50));
    // A false result must come only after the full 50 ms have passed.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST(WaitUntil, SeesWhatQueuedEventsChange)
{
    bool done = false;
    wxTheApp->CallAfter([&] { done = true; });
    EXPECT_TRUE(WaitUntil([&] { return done; }, 1000));
}

} // namespace
} // namespace testsupport
