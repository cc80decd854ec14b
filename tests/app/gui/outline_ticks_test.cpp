// A tick repaints only what it changes of the ROI outlines, small outlines as whole boxes and
// large ones as strips, yet leaves the window showing exactly what a paint of the whole
// window shows: overlapping outlines in their order over the image, at any zoom.
#include "document/image_document.h"
#include "image_view_fixture.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"
#include "view/image_view.h"
#include "view/image_window.h"
#include "view/roi_outline.h"
#include "view/zoom_steps.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace
{

// What the window paints when all of it is repainted, drawn into a bitmap of its client size.
wxImage WholePaint(CImageWindow& window)
{
    wxBitmap bitmap(window.GetClientSize(), 24);
    {
        wxMemoryDC dc(bitmap);
        window.DoPrepareDC(dc);
        window.OnDraw(dc);
    }
    return bitmap.ConvertToImage();
}

} // namespace

TEST_F(ImageViewTest, AfterEachTickTheWindowShowsWhatAWholePaintShows)
{
    // Only Tick() moves the dashes.
    wxEvtHandler timer_stopper;
    timer_stopper.Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
    Window().PushEventHandler(&timer_stopper);
    // The four ROIs across the edge and three more, each overlapping two of them.
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(Document().TrySubmitAdd(EdgeROI(k)));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(Document().TrySubmitAdd(wxRect(75, 30 + 60 * k, 50, 40)));
    testsupport::PumpEvents();
    ASSERT_EQ(Document().GetROINumber(), 7);
    // 0.2: the outlines are a few pixels wide; 1: they are strips around the image.
    for (const double zoom : {0.2, 1.0})
    {
        ImageView().SetZoom(___GetNearScaleNum(zoom));
        Window().RepaintAll();
        ASSERT_TRUE(testsupport::RepaintAndWait(Window()));
        for (int tick = 0; tick < 8; ++tick)
        {
            Tick();
            EXPECT_TRUE(testsupport::ImagesMatch(testsupport::CaptureClientAreaAsShown(Window()), WholePaint(Window()), 0))
                << "zoom " << zoom << " tick " << tick << " phase " << g_dash_phase;
        }
    }
    Window().RemoveEventHandler(&timer_stopper);
}
