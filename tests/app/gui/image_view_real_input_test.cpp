// The image view driven by real pointer input through the X server, so that the toolkit's
// whole path runs: the button press, the capture, the motion while the button is held, the
// release, the wheel.
#include "document/image_document.h"
#include "image_view_fixture.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "view/image_view.h"
#include "view/image_window.h"
#include "view/image_window_drag.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <cstdlib>

namespace
{

using testsupport::PumpEvents;
using testsupport::WaitUntil;

class ImageViewRealInputTest : public ImageViewTest
{
protected:
    ImageViewRealInputTest() { EXPECT_TRUE(testsupport::FocusWindow(Window())); }

    // Presses the button over client point from, moves the pointer in two steps to client
    // point to and releases it there.
    void DragOnScreen(const wxPoint& from, const wxPoint& to, int button = wxMOUSE_BTN_LEFT)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(Window().ClientToScreen(from));
        PumpEvents();
        simulator.MouseDown(button);
        PumpEvents();
        simulator.MouseMove(Window().ClientToScreen((from + to) / 2));
        PumpEvents();
        simulator.MouseMove(Window().ClientToScreen(to));
        PumpEvents();
        simulator.MouseUp(button);
        WaitUntil([] { return !g_selecting && !g_panning; });
        PumpEvents();
    }
};

} // namespace

// A drag from the first pixel of the ROI to its last (less one) selects it whole.
TEST_F(ImageViewRealInputTest, ADragAddsAROIAndAClickBesideDeletesItUndoably)
{
    const wxRect roi = EdgeROI(1);
    DragOnScreen(ClientPoint(roi.GetTopLeft()), ClientPoint(roi.GetBottomRight() - wxPoint(1, 1)));
    ASSERT_EQ(Rects(Document().GetROIArray()), std::vector<wxRect>{roi});
    EXPECT_FALSE(Window().HasCapture());

    testsupport::ClickAt(Window(), ClientPoint(wxPoint(10, 10)));
    EXPECT_TRUE(WaitUntil([this] { return Document().GetROINumber() == 0; }));
    testsupport::PressKey('Z', wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([this] { return Document().GetROINumber() == 1; }));
    EXPECT_EQ(Rects(Document().GetROIArray()), std::vector<wxRect>{roi});
}

// At 500 % the image is larger than the window: 30 and 20 pixels of pointer travel to the
// upper left scroll the view by as much the other way.
TEST_F(ImageViewRealInputTest, TheRightButtonPansAndTheWheelZooms)
{
    ImageView().SetZoom(15);
    ASSERT_EQ(Window().m_scale, 5.0);
    ImageView().CenterOn(100, 120);
    PumpEvents();
    const wxPoint start = Window().GetViewStart();
    DragOnScreen(wxPoint(300, 200), wxPoint(270, 180), wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(Window().GetViewStart(), start + wxPoint(30, 20));
    EXPECT_EQ(Document().GetROINumber(), 0);

    // The wheel turned up a notch (button 4): the next step, 800 %.
    ASSERT_EQ(std::system("xdotool click 4"), 0);
    EXPECT_TRUE(WaitUntil([this] { return Window().m_scale == 8.0; }));
    EXPECT_EQ(ImageView().mp_frame->GetTitle(), "edge.png (200x240) : 800%");
}
