/*
 * Checks the window capture helpers against a frame whose panel paint handler draws a known
 * picture. SetUp shows the frame, each test captures the panel's client area and compares single
 * pixels or a saved PNG, and TearDown destroys the frame. The paint handler reads m_fill at every
 * paint, so changing m_fill between captures tells a fresh repaint apart from what is already on
 * screen.
 */
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace testsupport
{
namespace
{

// A frame whose client area is one panel painted red (m_fill) with a blue 10 x 5 block at (20, 30).
class PaintedFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "capture", wxPoint(50, 50), wxDefaultSize);
        m_panel = new wxPanel(m_frame);
        // The paint handler draws every pixel itself, so no separate background erase runs before
        // it.
        m_panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_panel->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(m_panel);
            dc.SetBackground(wxBrush(m_fill));
            dc.Clear();
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(*wxBLUE_BRUSH);
            dc.DrawRectangle(20, 30, 10, 5);
        });
        // The client size is set rather than the frame size, so the panel that fills the frame is
        // the 120 x 80 the first test asserts.
        m_frame->SetClientSize(120, 80);
        m_frame->Show();
    }
    void TearDown() override
    {
        // Deleted on the next idle round, before the handlers' captures go.
        m_frame->Destroy();
        // The event pump lets the pending destruction run before the fixture, and the lambda that
        // captures this, go away.
        PumpEvents();
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    wxColour m_fill = *wxRED;
};

TEST_F(PaintedFrame, CaptureShowsWhatThePanelPainted)
{
    const wxImage shot = CaptureClientArea(*m_panel);
    ASSERT_EQ(shot.GetSize(), wxSize(120, 80));
    EXPECT_TRUE(PixelIs(shot, 0, 0, *wxRED));
    EXPECT_TRUE(PixelIs(shot, 119, 79, *wxRED));
    EXPECT_TRUE(PixelIs(shot, 20, 30, *wxBLUE));
    EXPECT_TRUE(PixelIs(shot, 29, 34, *wxBLUE));
    // The blue block covers x 20..29 and y 30..34, so (30, 34) and (29, 35) are the first pixels
    // just outside it.
    EXPECT_TRUE(PixelIs(shot, 30, 34, *wxRED));
    EXPECT_TRUE(PixelIs(shot, 29, 35, *wxRED));
}

TEST_F(PaintedFrame, CaptureAsShownTakesWhatIsOnScreenWithoutARepaint)
{
    ASSERT_TRUE(PixelIs(CaptureClientArea(*m_panel), 0, 0, *wxRED));
    // Only a repaint reads the new fill, so the capture without a repaint must still show red
    // while the repainting capture shows green.
    m_fill = *wxGREEN;
    EXPECT_TRUE(PixelIs(CaptureClientAreaAsShown(*m_panel), 0, 0, *wxRED));
    EXPECT_TRUE(PixelIs(CaptureClientArea(*m_panel), 0, 0, *wxGREEN));
}

TEST_F(PaintedFrame, SavedCaptureReadsBackAsTheSamePicture)
{
    ScratchFolder folder;
    const std::string path = folder.Path("panel.png");
    ASSERT_TRUE(SaveClientArea(*m_panel, path));
    wxImage saved;
    ASSERT_TRUE(saved.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(ImagesMatch(saved, CaptureClientArea(*m_panel), 0));
}

} // namespace
} // namespace testsupport
