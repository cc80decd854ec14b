#include "view/image/scrolled_image_window.h"
#include "view/image/zoom_steps.h"

#include "support/gui/gui_events.h"
#include "support/gui/image_compare.h"
#include "support/gui/window_capture.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cstdlib>

namespace
{

using testsupport::CaptureClientArea;
using testsupport::PixelIs;

// Each pixel of a test image has its own colour, from its position.
wxColour Encoded(int x, int y)
{
    return wxColour((x * 7) % 256, (y * 11) % 256, (x / 37 * 16 + y / 23) % 256);
}

wxImage EncodedImage(int width, int height, int block = 1)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const wxColour c = Encoded(x / block, y / block);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    return image;
}

// A frame whose whole client area is one scrolled image window scrolling by pixels.
class ScrolledImageWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "image", wxPoint(20, 20), wxDefaultSize);
        m_window = new CScrolledImageWindow(m_frame, wxSize(400, 300));
        m_window->SetScrollRate(1, 1);
        m_frame->SetClientSize(400, 300);
        m_frame->Show();
        ASSERT_TRUE(testsupport::RepaintAndWait(*m_window));
    }
    void TearDown() override
    {
        m_frame->Destroy();
        testsupport::PumpEvents();
    }

    // Shows `image` at `scale` (a zoom step's factor) scrolled to `origin`.
    void Show(const wxImage& image, double scale, wxPoint origin = wxPoint(0, 0))
    {
        m_window->m_scale = scale;
        m_window->SetImage(image);
        m_window->Scroll(origin);
        testsupport::PumpEvents();
    }

    wxFrame* m_frame = nullptr;
    CScrolledImageWindow* m_window = nullptr;
};

// (400 - 100) / 2 = 150 and (300 - 60) / 2 = 120; the frame runs one pixel outside.
TEST_F(ScrolledImageWindow, ASmallImageIsDrawnCentredInABlackFrame)
{
    Show(EncodedImage(100, 60), 1.0);
    ASSERT_EQ(m_window->GetClientSize(), wxSize(400, 300));
    const wxImage shot = CaptureClientArea(*m_window);
    ASSERT_TRUE(shot.IsOk());
    for (const wxPoint& pixel : {wxPoint(0, 0), wxPoint(99, 59), wxPoint(37, 23), wxPoint(99, 0), wxPoint(0, 59)})
        EXPECT_TRUE(PixelIs(shot, 150 + pixel.x, 120 + pixel.y, Encoded(pixel.x, pixel.y)));
    for (const wxPoint& frame : {wxPoint(149, 119), wxPoint(250, 119), wxPoint(149, 180), wxPoint(250, 180),
                                 wxPoint(200, 119), wxPoint(200, 180), wxPoint(149, 150), wxPoint(250, 150)})
        EXPECT_TRUE(PixelIs(shot, frame.x, frame.y, *wxBLACK));
    const wxColour background = m_window->GetBackgroundColour();
    for (const wxPoint& outside : {wxPoint(0, 0), wxPoint(399, 299), wxPoint(148, 150), wxPoint(251, 150),
                                   wxPoint(200, 118), wxPoint(200, 181)})
        EXPECT_TRUE(PixelIs(shot, outside.x, outside.y, background));
}

// At 5 each image pixel is a 5 x 5 block: client point c shows pixel (c + scroll) / 5.
TEST_F(ScrolledImageWindow, ZoomedInEachPixelIsABlockOfScreenPixels)
{
    Show(EncodedImage(200, 150), 5, wxPoint(35, 20));
    const wxPoint origin = m_window->CalcUnscrolledPosition(wxPoint(0, 0));
    ASSERT_EQ(origin, wxPoint(35, 20));
    const wxImage shot = CaptureClientArea(*m_window);
    ASSERT_TRUE(shot.IsOk());
    for (int y = 0; y < shot.GetHeight(); y += 13)
        for (int x = 0; x < shot.GetWidth(); x += 17)
            ASSERT_TRUE(PixelIs(shot, x, y, Encoded((x + 35) / 5, (y + 20) / 5))) << "client " << x << ", " << y;
}

// At 0.5 a screen pixel covers 2 x 2 image pixels; drawn in blocks of 2 x 2, client point c
// shows block c + scroll whichever of the four pixels the copy takes.
TEST_F(ScrolledImageWindow, ZoomedOutEachScreenPixelShowsOneOfItsImagePixels)
{
    Show(EncodedImage(2000, 1500, 2), 0.5, wxPoint(100, 50));
    ASSERT_EQ(m_window->CalcUnscrolledPosition(wxPoint(0, 0)), wxPoint(100, 50));
    const wxImage shot = CaptureClientArea(*m_window);
    ASSERT_TRUE(shot.IsOk());
    for (int y = 0; y < shot.GetHeight(); y += 13)
        for (int x = 0; x < shot.GetWidth(); x += 17)
            ASSERT_TRUE(PixelIs(shot, x, y, Encoded(x + 100, y + 50))) << "client " << x << ", " << y;
}

TEST_F(ScrolledImageWindow, SettingAnImageTakesTheNearestAllowedZoom)
{
    m_window->m_scale = 0.01;
    m_window->SetImage(EncodedImage(100, 100)); // 1 pixel at 0.01: raised to 0.5
    EXPECT_EQ(m_window->m_scale, 0.5);
    EXPECT_EQ(m_window->GetVirtualSize(), wxSize(400, 300)); // 50 x 50, at least the client
    m_window->m_scale = 1.3;
    m_window->SetImage(EncodedImage(1000, 500)); // nearest step to 1.3 is 1.5
    EXPECT_EQ(m_window->m_scale, 1.5);
    EXPECT_EQ(m_window->GetVirtualSize(), wxSize(1500, 750));
}

// The image point comes to the client's middle, or as near as the scroll range allows.
TEST_F(ScrolledImageWindow, CenterOnBringsThePointToTheMiddle)
{
    const wxImage image = EncodedImage(1000, 800);
    struct Case
    {
        double scale;
        wxRealPoint point;
    };
    for (const Case& c : {Case{1.0, {500, 400}}, Case{2, {321, 654}}, Case{5, {17, 790}}, Case{0.5, {900, 100}},
                          Case{12, {999, 0}}})
    {
        Show(image, c.scale);
        m_window->CenterOn(c.point.x, c.point.y);
        const wxSize client = m_window->GetClientSize();
        const wxPoint origin = m_window->CalcUnscrolledPosition(wxPoint(0, 0));
        const wxPoint range = wxPoint(m_window->GetVirtualSize().x - client.x, m_window->GetVirtualSize().y - client.y);
        const wxPoint place = m_window->ImageToWindowRealPoint(c.point) - origin;
        const int tolerance = int(c.scale) + 1; // the truncations of the centre and of the scroll
        // Off the middle only where the scroll offset stands at an end of its range.
        if (std::abs(place.x - client.x / 2) > tolerance)
        {
            EXPECT_TRUE(origin.x == 0 || origin.x == range.x) << "zoom " << c.scale << " x " << place.x;
        }
        if (std::abs(place.y - client.y / 2) > tolerance)
        {
            EXPECT_TRUE(origin.y == 0 || origin.y == range.y) << "zoom " << c.scale << " y " << place.y;
        }
    }
    // (500, 400) at 1:1 lies in the middle of the scroll range: exactly centred.
    Show(image, 1.0);
    m_window->CenterOn(500, 400);
    const wxPoint place = m_window->ImageToWindowPoint(wxPoint(500, 400)) - m_window->CalcUnscrolledPosition(wxPoint(0, 0));
    EXPECT_LE(std::abs(place.x - m_window->GetClientSize().x / 2), 1);
    EXPECT_LE(std::abs(place.y - m_window->GetClientSize().y / 2), 1);
    // A point near the top-left corner scrolls to the start of the range.
    Show(image, 2);
    m_window->Scroll(300, 300);
    m_window->CenterOn(10, 10);
    EXPECT_EQ(m_window->CalcUnscrolledPosition(wxPoint(0, 0)), wxPoint(0, 0));
}

// Painted onto a magenta canvas: while zooming nothing changes, afterwards the image lands.
TEST_F(ScrolledImageWindow, WhileZoomingAPaintDrawsNothing)
{
    Show(EncodedImage(100, 60), 1.0);
    wxBitmap canvas(400, 300, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    m_window->m_zooming = true;
    m_window->OnDraw(dc);
    m_window->m_zooming = false;
    dc.SelectObject(wxNullBitmap);
    EXPECT_TRUE(PixelIs(canvas.ConvertToImage(), 150, 120, wxColour(255, 0, 255)));
    EXPECT_TRUE(PixelIs(canvas.ConvertToImage(), 0, 0, wxColour(255, 0, 255)));

    dc.SelectObject(canvas);
    m_window->OnDraw(dc);
    dc.SelectObject(wxNullBitmap);
    EXPECT_TRUE(PixelIs(canvas.ConvertToImage(), 150, 120, Encoded(0, 0)));
}

// The window shows the image as SetImage gave it: pixels changed behind the window's back
// show only after the image is set again.
TEST_F(ScrolledImageWindow, ShowsTheImageAsLastSet)
{
    wxImage image = EncodedImage(100, 60);
    Show(image, 1.0);
    ASSERT_TRUE(PixelIs(CaptureClientArea(*m_window), 150, 120, Encoded(0, 0)));
    image.SetRGB(0, 0, 1, 2, 3); // the window shares these pixels
    EXPECT_TRUE(PixelIs(CaptureClientArea(*m_window), 150, 120, Encoded(0, 0)));
    m_window->SetImage(image);
    EXPECT_TRUE(PixelIs(CaptureClientArea(*m_window), 150, 120, wxColour(1, 2, 3)));
}

// Only the damaged part is painted again: a new background colour shows where the window was
// refreshed and nowhere else.
TEST_F(ScrolledImageWindow, ARepaintCoversOnlyTheDamagedPart)
{
    Show(EncodedImage(100, 60), 1.0);
    const wxColour old_background = m_window->GetBackgroundColour();
    ASSERT_TRUE(PixelIs(CaptureClientArea(*m_window), 10, 10, old_background));
    m_window->SetBackgroundColour(wxColour(0, 128, 255));
    m_window->RefreshRect(wxRect(5, 5, 20, 10), false);
    m_window->Update();
    const wxImage shot = testsupport::CaptureClientAreaAsShown(*m_window);
    EXPECT_TRUE(PixelIs(shot, 10, 10, wxColour(0, 128, 255)));
    EXPECT_TRUE(PixelIs(shot, 24, 14, wxColour(0, 128, 255)));
    EXPECT_TRUE(PixelIs(shot, 25, 10, old_background));
    EXPECT_TRUE(PixelIs(shot, 10, 15, old_background));
    EXPECT_TRUE(PixelIs(shot, 300, 200, old_background));
}

TEST_F(ScrolledImageWindow, AWindowWithoutClientAreaPaintsNothing)
{
    Show(EncodedImage(100, 60), 1.0);
    m_window->SetSize(0, 0);
    testsupport::PumpEvents();
    ASSERT_EQ(m_window->GetClientSize(), wxSize(0, 0));
    wxBitmap canvas(10, 10, 24);
    wxMemoryDC dc(canvas);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    m_window->OnDraw(dc);
    dc.SelectObject(wxNullBitmap);
    EXPECT_TRUE(PixelIs(canvas.ConvertToImage(), 0, 0, *wxWHITE));
}

TEST(ScrolledImageWindowClass, IsCreatedEmptyByItsName)
{
    wxObject* object = wxCreateDynamicObject("CScrolledImageWindow");
    ASSERT_NE(object, nullptr);
    auto* window = wxDynamicCast(object, CScrolledImageWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsKindOf(wxCLASSINFO(wxScrolledWindow)));
    EXPECT_FALSE(window->m_image.IsOk());
    delete window;
}

} // namespace
