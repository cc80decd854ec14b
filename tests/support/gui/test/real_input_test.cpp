/*
 * Checks the real-input helpers end to end: a fixture shows a frame whose panel records key-downs
 * with their modifiers and left and right clicks with their positions. The fixture gives the panel
 * the focus before each test, and each test sends input through the X server, then waits for the
 * panel's handlers to record it.
 */
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

namespace testsupport
{
namespace
{

// A frame filled by a panel that takes every key and records the keys and clicks it gets.
class InputFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "input", wxPoint(60, 60), wxDefaultSize);
        // wxWANTS_CHARS makes the panel receive keys such as Tab itself instead of having them
        // used for moving the focus.
        m_panel = new wxPanel(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
        m_panel->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            m_keys.push_back(event.GetKeyCode());
            m_modifiers.push_back(event.GetModifiers());
        });
        m_panel->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { m_left_clicks.push_back(event.GetPosition()); });
        m_panel->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) { m_right_clicks.push_back(event.GetPosition()); });
        // A client area of 200 x 150 holds both click points the tests use.
        m_frame->SetClientSize(200, 150);
        m_frame->Show();
        // Without the focus no key would reach the panel, so the test stops here.
        ASSERT_TRUE(FocusWindow(*m_panel));
    }
    void TearDown() override
    {
        // Deleted on the next idle round, before the handlers' captures go.
        m_frame->Destroy();
        // Pumping runs the deferred deletion while the fixture's vectors, which the handlers
        // capture, are still alive.
        PumpEvents();
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    std::vector<int> m_keys;
    std::vector<int> m_modifiers;
    std::vector<wxPoint> m_left_clicks;
    std::vector<wxPoint> m_right_clicks;
};

TEST_F(InputFrame, AKeyPressReachesTheFocusedWindow)
{
    PressKey(WXK_TAB);
    // The key travels through the X server, so its arrival has to be waited for.
    ASSERT_TRUE(WaitUntil([this] { return !m_keys.empty(); }));
    EXPECT_EQ(m_keys.front(), WXK_TAB);
    EXPECT_EQ(m_modifiers.front(), wxMOD_NONE);
}

TEST_F(InputFrame, ModifiersArriveWithTheKey)
{
    PressKey('S', wxMOD_CONTROL);
    // The check waits for 'S' at the back of the list, because Ctrl is pressed as a key of its own
    // and may be recorded before it.
    ASSERT_TRUE(WaitUntil([this] { return !m_keys.empty() && m_keys.back() == 'S'; }));
    EXPECT_EQ(m_modifiers.back(), wxMOD_CONTROL);
}

TEST_F(InputFrame, AClickArrivesAtItsClientPoint)
{
    ClickAt(*m_panel, wxPoint(30, 40));
    ASSERT_TRUE(WaitUntil([this] { return !m_left_clicks.empty(); }));
    // The click arrives in the panel's client coordinates, the same point it was sent to.
    EXPECT_EQ(m_left_clicks.front(), wxPoint(30, 40));
    ClickAt(*m_panel, wxPoint(150, 100), wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitUntil([this] { return !m_right_clicks.empty(); }));
    EXPECT_EQ(m_right_clicks.front(), wxPoint(150, 100));
}

} // namespace
} // namespace testsupport
