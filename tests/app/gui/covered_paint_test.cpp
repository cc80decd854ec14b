// The main frame's pane manager draws its captions and borders only where they show: a tick
// of the ROI outlines, which repaints strips of the image window, leaves them alone.
#include "app/frame/main_frame.h"
#include "image_view_fixture.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "view/image/image_window.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>

namespace
{

// Counts the pane manager's drawing passes, which it asks the frame's handlers for first.
class RenderCounter : public wxEvtHandler
{
public:
    explicit RenderCounter(wxWindow& frame) : m_frame(frame)
    {
        Bind(wxEVT_AUI_RENDER, [this](wxAuiManagerEvent& event) {
            ++renders;
            event.Skip();
        });
        m_frame.PushEventHandler(this);
    }
    ~RenderCounter() override { m_frame.RemoveEventHandler(this); }

    int renders = 0;

private:
    wxWindow& m_frame;
};

} // namespace

TEST_F(ImageViewTest, ATickOfTheOutlinesLeavesThePaneManagerAlone)
{
    Drag(EdgeROI(1).GetTopLeft(), EdgeROI(1).GetBottomRight() - wxPoint(1, 1));
    ASSERT_TRUE(testsupport::RepaintAndWait(Window()));
    RenderCounter counter(*mp_frame);
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    testsupport::PumpEvents();
    EXPECT_EQ(counter.renders, 0);

    // Where the frame itself shows, it still paints.
    mp_frame->Refresh();
    mp_frame->Update();
    testsupport::PumpEvents();
    EXPECT_GT(counter.renders, 0);
}
