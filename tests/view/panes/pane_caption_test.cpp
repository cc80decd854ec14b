// A pane's new caption shows in its caption bar without the frame being laid out and painted
// at once.
#include "view/panes/pane_caption.h"

#include "fake_main_frame.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/panel.h>

namespace
{

using testsupport::PumpEvents;
using testsupport::WaitUntil;

// A white pane that counts its paints.
class CountingPane : public wxPanel
{
public:
    explicit CountingPane(wxWindow* parent) : wxPanel(parent)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            ++paints;
        });
    }
    int paints = 0;
};

class PaneCaption : public testing::Test
{
protected:
    PaneCaption()
    {
        mp_pane = new CountingPane(m_main.mp_frame);
        mp_other = new CountingPane(m_main.mp_frame);
        m_main.Dock(mp_pane, "Pane", wxSize(250, 150));
        m_main.Dock(mp_other, "Other", wxSize(250, 150));
        // The manager paints the captions on the frame.
        m_main.m_mgr.Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++m_frame_paints;
            event.Skip();
        });
        testsupport::RepaintAndWait(*m_main.mp_frame);
        PumpEvents();
    }

    FakeMainFrame m_main;
    CountingPane* mp_pane;
    CountingPane* mp_other;
    int m_frame_paints = 0;
};

} // namespace

// The panes repaint whenever the frame does; a new caption must not add a repaint of its own
// to the one the panes' own change brings (a plot's new curves).
TEST_F(PaneCaption, ANewCaptionSharesThePanesNextRepaint)
{
    wxFrame& frame = *m_main.mp_frame;
    const wxImage before = testsupport::CaptureClientAreaAsShown(frame);
    mp_pane->paints = mp_other->paints = m_frame_paints = 0;

    SetPaneCaption(*mp_pane, "ROI (120, 340) 60 x 60");
    EXPECT_EQ(m_main.m_mgr.GetPane(mp_pane).caption, "ROI (120, 340) 60 x 60");
    EXPECT_EQ(mp_pane->GetLabel(), "ROI (120, 340) 60 x 60");
    EXPECT_EQ(m_frame_paints + mp_pane->paints + mp_other->paints, 0); // nothing painted at once
    mp_other->Refresh();
    ASSERT_TRUE(WaitUntil([this] { return m_frame_paints > 0 && mp_other->paints > 0; }));
    WaitUntil([] { return false; }, 200);
    EXPECT_EQ(mp_other->paints, 1);
    const wxImage shown = testsupport::CaptureClientAreaAsShown(frame);
    EXPECT_FALSE(testsupport::ImagesMatch(shown, before, 0)); // the bar shows the new caption

    // What the frame shows when laid out and painted whole.
    m_main.m_mgr.Update();
    EXPECT_TRUE(testsupport::ImagesMatch(shown, testsupport::CaptureClientArea(frame), 0));

    // The same caption again changes nothing.
    WaitUntil([] { return false; }, 200);
    m_frame_paints = 0;
    SetPaneCaption(*mp_pane, "ROI (120, 340) 60 x 60");
    WaitUntil([] { return false; }, 200);
    EXPECT_EQ(m_frame_paints, 0);
}

TEST_F(PaneCaption, AFloatingPaneGetsItsCaptionToo)
{
    m_main.m_mgr.GetPane(mp_pane).Float();
    m_main.m_mgr.Update();
    PumpEvents();
    SetPaneCaption(*mp_pane, "Navigator (zoom 7%)");
    const wxAuiPaneInfo& pane = m_main.m_mgr.GetPane(mp_pane);
    EXPECT_EQ(pane.caption, "Navigator (zoom 7%)");
    EXPECT_EQ(mp_pane->GetLabel(), "Navigator (zoom 7%)");
    // The floating frame's title is the caption.
    ASSERT_NE(pane.frame, nullptr);
    EXPECT_EQ(pane.frame->GetTitle(), "Navigator (zoom 7%)");
}
