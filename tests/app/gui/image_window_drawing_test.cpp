// What the image window draws over the image: ROI outlines whose dashes invert the image
// after a change and turn white with black dashes on each timer tick, one pixel further each
// time; the current ROI's highlight; the selection being dragged; nothing in an inactive
// window. The edge image shows 1:1 in the middle of the window.
#include "app/frame/main_frame.h"
#include "document/image_document.h"
#include "image_view_fixture.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"
#include "view/image/image_view.h"
#include "view/image/image_window.h"
#include "view/image/image_window_drag.h"
#include "view/image/paint_area.h"
#include "view/image/roi_outline.h"
#include "view/image/zoom_steps.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>

namespace
{

using testsupport::CaptureClientArea;
using testsupport::CaptureClientAreaAsShown;
using testsupport::PixelIs;

// Keeps the frame's real timer from ticking into the window, so that only Tick() moves the
// dashes while a test looks at them. The timer is lent to the window itself, whose events
// pass no handler pushed on it, so the ticks are stopped before any handler sees them: the
// frame's timer runs, the one Tick() makes up never does.
class RealTicksHeld : public wxEventFilter
{
public:
    RealTicksHeld() { wxEvtHandler::AddFilter(this); }
    ~RealTicksHeld() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_TIMER && static_cast<wxTimerEvent&>(event).GetTimer().IsRunning())
            return Event_Ignore;
        return Event_Skip;
    }
};

// Records the parts of the window each paint may change, as the drawing system clips it (the
// toolkit's update region is only their bounding box).
class PaintRegions : public wxEvtHandler
{
public:
    explicit PaintRegions(wxWindow& window) : m_window(window)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            {
                wxPaintDC dc(&m_window);
                for (const wxRect& part : PaintClipRectangles(dc))
                    painted.Union(part);
            }
            event.Skip();
        });
        m_window.PushEventHandler(this);
    }
    ~PaintRegions() override { m_window.RemoveEventHandler(this); }

    wxRegion painted;

private:
    wxWindow& m_window;
};

long Area(const wxRegion& region)
{
    long area = 0;
    for (wxRegionIterator it(region); it; ++it)
        area += long(it.GetW()) * it.GetH();
    return area;
}

wxColour Inverted(const wxImage& image, const wxPoint& p)
{
    return wxColour(255 - image.GetRed(p.x, p.y), 255 - image.GetGreen(p.x, p.y), 255 - image.GetBlue(p.x, p.y));
}

wxColour ImageColour(const wxImage& image, const wxPoint& p)
{
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

// What the window paints, drawn into a bitmap of its client size.
wxImage Render(CImageWindow& window)
{
    wxBitmap bitmap(window.GetClientSize(), 24);
    {
        wxMemoryDC dc(bitmap);
        window.DoPrepareDC(dc);
        window.OnDraw(dc);
    }
    return bitmap.ConvertToImage();
}

class ImageWindowDrawing : public ImageViewTest
{
protected:
    // Adds a ROI by dragging over it.
    void AddROI(const wxRect& r, int modifiers = wxMOD_NONE)
    {
        Drag(r.GetTopLeft(), r.GetBottomRight() - wxPoint(1, 1), modifiers);
    }

    const wxImage& Image() const { return *Document().GetImage(); }

    // Whether image column x on the ROI's top row lies where the ROI's edge segment starts,
    // drawn over the outline: the edge runs through the image centre (100, 120) tilted by 5
    // degrees, so 60 rows up it is 60 x tan 5 = 5.2 pixels to the left, at x = 94.8.
    static bool OnEdgeSegment(int x) { return x >= 93 && x <= 96; }

    RealTicksHeld m_held;
};

} // namespace

// The outline lies on the ROI's first and last rows and columns. At phase 2 the top side's
// dashes start 2 pixels right of the corner: pixel k from there is a dash when k mod 7 < 3.
TEST_F(ImageWindowDrawing, AfterAChangeTheDashesInvertTheImage)
{
    AddROI(EdgeROI(1));
    g_dash_phase = 2;
    Window().RepaintAll();
    const wxImage shot = CaptureClientArea(Window());
    ASSERT_TRUE(shot.IsOk());
    const wxPoint corner = ClientPoint(wxPoint(70, 60));
    for (int k = 0; k < 50; ++k)
    {
        const wxPoint pixel(72 + k, 60);
        if (OnEdgeSegment(pixel.x))
            continue;
        const wxColour expected = k % 7 < 3 ? Inverted(Image(), pixel) : ImageColour(Image(), pixel);
        EXPECT_TRUE(PixelIs(shot, corner.x + 2 + k, corner.y, expected)) << "k = " << k;
    }
    // Inside the ROI the image is untouched.
    EXPECT_TRUE(PixelIs(shot, corner.x + 5, corner.y + 5, ImageColour(Image(), wxPoint(75, 65))));
}

// Each tick paints the outline white and the dashes black, starting one pixel further.
TEST_F(ImageWindowDrawing, EachTickPaintsWhiteOutlinesWithBlackDashesOnePixelFurther)
{
    AddROI(EdgeROI(1));
    ASSERT_TRUE(testsupport::RepaintAndWait(Window()));
    g_dash_phase = 2;
    Tick();
    ASSERT_EQ(g_dash_phase, 3);
    const wxImage first = CaptureClientAreaAsShown(Window());
    ASSERT_TRUE(first.IsOk());
    const wxPoint l_t = ClientPoint(wxPoint(70, 60));
    const wxPoint r_b = ClientPoint(wxPoint(129, 119));
    // The top side: white up to the first dash 3 pixels from the corner, then 3 black, 4 white.
    for (int x = l_t.x; x < r_b.x; ++x)
    {
        const int k = x - (l_t.x + 3);
        if (OnEdgeSegment(x - l_t.x + 70))
            continue;
        EXPECT_TRUE(PixelIs(first, x, l_t.y, k >= 0 && k % 7 < 3 ? *wxBLACK : *wxWHITE)) << "x = " << x;
    }
    // The right side goes on with the same count from the top-right corner down.
    for (int y = l_t.y; y < r_b.y; ++y)
    {
        const int k = r_b.x - (l_t.x + 3) + (y - l_t.y);
        EXPECT_TRUE(PixelIs(first, r_b.x, y, k % 7 < 3 ? *wxBLACK : *wxWHITE)) << "y = " << y;
    }
    EXPECT_TRUE(PixelIs(first, l_t.x + 5, l_t.y + 5, ImageColour(Image(), wxPoint(75, 65))));

    Tick();
    ASSERT_EQ(g_dash_phase, 4);
    const wxImage second = CaptureClientAreaAsShown(Window());
    for (int x = l_t.x + 5; x < r_b.x; ++x)
    {
        if (OnEdgeSegment(x - l_t.x + 70) || OnEdgeSegment(x - l_t.x + 69))
            continue;
        EXPECT_EQ(second.GetRed(x, l_t.y), first.GetRed(x - 1, l_t.y)) << "x = " << x;
    }

    // A repaint between ticks shows the tick's look, once GTK has put the repainted frame on
    // the screen, which may come a frame after the paint event.
    const wxRect around(l_t - wxPoint(5, 5), r_b + wxPoint(5, 5));
    ASSERT_TRUE(testsupport::RepaintAndWait(Window()));
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        return testsupport::ImagesMatch(CaptureClientAreaAsShown(Window()).GetSubImage(around),
                                        second.GetSubImage(around), 0);
    }));
}

// The outline is 2 x 60 + 2 x 60 = 240 pixels around, the edge segment about 60 long: a tick
// repaints those and a few more, never the image within.
TEST_F(ImageWindowDrawing, ATickRepaintsOnlyTheOutlineStrips)
{
    AddROI(EdgeROI(1));
    ASSERT_TRUE(testsupport::RepaintAndWait(Window()));
    const wxPoint l_t = ClientPoint(wxPoint(70, 60));
    const wxPoint r_b = ClientPoint(wxPoint(129, 119));
    for (int tick = 0; tick < 3; ++tick)
    {
        PaintRegions regions(Window());
        Tick();
        EXPECT_EQ(regions.painted.Contains(l_t + wxPoint(1, 0)), wxInRegion) << "tick " << tick;
        EXPECT_EQ(regions.painted.Contains(wxPoint(r_b.x, r_b.y - 1)), wxInRegion);
        EXPECT_EQ(regions.painted.Contains(l_t + wxPoint(5, 5)), wxOutRegion);
        EXPECT_EQ(regions.painted.Contains(wxPoint(1, 1)), wxOutRegion);
        EXPECT_LT(Area(regions.painted), 400) << "tick " << tick;
    }
}

// With two ROIs or more the current one gets a second outline 2 pixels outside its own: on
// column 68 beside the second ROI (rows 120 to 179).
TEST_F(ImageWindowDrawing, TheCurrentROIIsHighlightedOnlyAmongSeveral)
{
    AddROI(EdgeROI(2));
    Tick();
    const wxPoint beside = ClientPoint(wxPoint(68, 150));
    wxImage shot = CaptureClientAreaAsShown(Window());
    EXPECT_TRUE(PixelIs(shot, beside.x, beside.y, ImageColour(Image(), wxPoint(68, 150))));

    AddROI(EdgeROI(1), wxMOD_SHIFT);
    Click(wxPoint(80, 140)); // the second ROI becomes current again
    ASSERT_EQ(Document().GetCurrentROIIndex(), 0);
    Tick();
    shot = CaptureClientAreaAsShown(Window());
    const unsigned char grey = shot.GetRed(beside.x, beside.y);
    EXPECT_TRUE(grey == 0 || grey == 255) << int(grey);
    // The first ROI, not current, has none.
    const wxPoint beside_first = ClientPoint(wxPoint(68, 90));
    EXPECT_TRUE(PixelIs(shot, beside_first.x, beside_first.y, ImageColour(Image(), wxPoint(68, 90))));
}

// While the left button is down the selection has an outline of its own.
TEST_F(ImageWindowDrawing, TheSelectionIsOutlinedWhileItIsDragged)
{
    Mouse(wxEVT_LEFT_DOWN, ClientPoint(wxPoint(70, 60)));
    Mouse(wxEVT_MOTION, ClientPoint(wxPoint(100, 90)));
    Mouse(wxEVT_MOTION, ClientPoint(wxPoint(128, 118)));
    ASSERT_EQ(Window().m_selection, EdgeROI(1));
    // At phase 3 the left side's first dash starts 3 pixels below the corner.
    g_dash_phase = 2;
    Tick();
    const wxImage shot = CaptureClientAreaAsShown(Window());
    const wxPoint l_t = ClientPoint(wxPoint(70, 60));
    EXPECT_TRUE(PixelIs(shot, l_t.x, l_t.y + 1, *wxWHITE)); // the solid outline, before the dashes
    Mouse(wxEVT_LEFT_UP, ClientPoint(wxPoint(128, 118)));
    testsupport::PumpEvents();
    EXPECT_EQ(ROIRects(Document().GetROIArray()), std::vector<wxRect>{EdgeROI(1)});
}

// At phase 0 the top side's dashes start at the corner: (71, 60) is the second pixel of the
// first dash.
TEST_F(ImageWindowDrawing, AnInactiveWindowPaintsItsImageButNoOutlines)
{
    AddROI(EdgeROI(1));
    g_dash_phase = 0;
    Window().RepaintAll();
    const wxPoint dash = ClientPoint(wxPoint(71, 60));
    EXPECT_TRUE(PixelIs(Render(Window()), dash.x, dash.y, Inverted(Image(), wxPoint(71, 60))));

    CImageWindow& first = Window();
    ASSERT_NE(Open(ImageFile("other.png")), nullptr);
    ASSERT_NE(GetMainFrameServices()->GetActiveImageView(), first.mp_view);
    EXPECT_TRUE(PixelIs(Render(first), dash.x, dash.y, ImageColour(Image(), wxPoint(71, 60))));
}

namespace
{

// Without the tick holder: the frame's own timer.
using ImageWindowTimer = ImageViewTest;

} // namespace

TEST_F(ImageWindowTimer, TheOutlinesMoveWithTheFramesTimer)
{
    Drag(EdgeROI(1).GetTopLeft(), EdgeROI(1).GetBottomRight() - wxPoint(1, 1));
    ASSERT_TRUE(testsupport::WaitUntil([this] { return mp_frame->GetTimerOwner() == &Window(); }));
    const wxPoint l_t = ClientPoint(wxPoint(70, 60));
    const wxRect top_side(l_t, wxSize(60, 1));
    const int phase = g_dash_phase;
    ASSERT_TRUE(testsupport::WaitUntil([phase] { return g_dash_phase != phase; }, 2000));
    const wxImage before = CaptureClientAreaAsShown(Window()).GetSubImage(top_side);
    const int next = g_dash_phase;
    ASSERT_TRUE(testsupport::WaitUntil([next] { return g_dash_phase != next; }, 2000));
    const wxImage after = CaptureClientAreaAsShown(Window()).GetSubImage(top_side);
    EXPECT_FALSE(testsupport::ImagesMatch(after, before, 0));
}

// A tick repaints only what it changes of the outlines, small ones as whole boxes and large ones
// as strips, yet leaves the window showing exactly what a paint of all of it shows: the
// outlines over the image, overlapping ones in their order, at any zoom. The four ROIs across
// the edge and three more, each overlapping two of them; at 0.2 the outlines are a few
// pixels wide, at 1 they are strips.
TEST_F(ImageWindowDrawing, AfterEachTickTheWindowShowsWhatAWholePaintShows)
{
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(Document().TrySubmitAdd(EdgeROI(k)));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(Document().TrySubmitAdd(wxRect(75, 30 + 60 * k, 50, 40)));
    testsupport::PumpEvents();
    ASSERT_EQ(Document().GetROINumber(), 7);
    for (const double zoom : {0.2, 1.0})
    {
        ImageView().SetZoom(___GetNearScaleNum(zoom));
        Window().RepaintAll();
        ASSERT_TRUE(testsupport::RepaintAndWait(Window()));
        for (int tick = 0; tick < 8; ++tick)
        {
            Tick();
            EXPECT_TRUE(testsupport::ImagesMatch(CaptureClientAreaAsShown(Window()), Render(Window()), 0))
                << "zoom " << zoom << " tick " << tick << " phase " << g_dash_phase;
        }
    }
}
