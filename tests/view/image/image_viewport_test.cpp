#include "view/image/image_viewport.h"
#include "view/image/zoom_steps.h"
#include "viewport_of.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{

TEST(TruncToInt, CutsTowardZeroAndSaturates)
{
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    EXPECT_EQ(TruncToInt(1e300), INT_MAX);
    EXPECT_EQ(TruncToInt(-1e300), INT_MIN);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
}

// A 100 x 60 image at 1:1 in a 400 x 300 client: (400 - 100) / 2 = 150, (300 - 60) / 2 = 120.
TEST(PlanImagePaint, ASmallImageIsCentredInABlackFrame)
{
    const ImagePaintPlan plan = PlanImagePaint(ViewportOf({100, 60}, 1.0, {400, 300}));
    ASSERT_EQ(plan.kind, ImagePaintPlan::Kind::CentredImage);
    EXPECT_EQ(plan.source, wxRect(0, 0, 100, 60));
    EXPECT_EQ(plan.target, wxRect(150, 120, 100, 60));
    EXPECT_EQ(plan.frame, wxRect(149, 119, 102, 62)); // (149, 119) to (250, 180)
}

// 100 x 100 at 5 scrolled to (35, 20): columns 35 / 5 = 7 to (435 / 5 + 1.5) = 88, rows 4 to
// (320 / 5 + 1.5) = 65; 81 and 61 pixels are fewer than the image has, so only they are
// stretched, onto 81 x 5 by 61 x 5 pixels starting at the first column's place (35, 20).
TEST(PlanImagePaint, ZoomedInOnlyTheVisiblePixelsAreStretched)
{
    const ImagePaintPlan plan = PlanImagePaint(ViewportOf({100, 100}, 5, {400, 300}, {35, 20}));
    ASSERT_EQ(plan.kind, ImagePaintPlan::Kind::StretchedPart);
    EXPECT_EQ(plan.source, wxRect(7, 4, 81, 61));
    EXPECT_EQ(plan.target, wxRect(35, 20, 405, 305));
}

// Scrolled to the far corner the end column (475 / 5 + 1.5 = 96) stays inside, but at 1.5
// the end passes the image and is cut at its last column: 200 x 200 at 1.5 in 250 x 250,
// scrolled to (50, 50): columns 33 to (300 / 1.5 + 1.5) = 201, cut to 200.
TEST(PlanImagePaint, TheStretchedPartEndsAtTheImage)
{
    const ImagePaintPlan plan = PlanImagePaint(ViewportOf({200, 200}, 1.5, {250, 250}, {50, 50}));
    ASSERT_EQ(plan.kind, ImagePaintPlan::Kind::StretchedPart);
    EXPECT_EQ(plan.source, wxRect(33, 33, 167, 167));
    EXPECT_EQ(plan.target, wxRect(49, 49, 250, 250)); // trunc(33 x 1.5) = 49, trunc(167 x 1.5) = 250
}

// 2000 x 1500 at 0.5 in 400 x 300: 801 columns and 601 rows in view, fewer than the image:
// the whole image goes at user scale 0.5, and the clipping keeps it to the client area.
TEST(PlanImagePaint, ZoomedOutBeyondTheWindowTheWholeImageGoesAtUserScale)
{
    const ImagePaintPlan plan = PlanImagePaint(ViewportOf({2000, 1500}, 0.5, {400, 300}, {100, 50}));
    ASSERT_EQ(plan.kind, ImagePaintPlan::Kind::ScaledImage);
    EXPECT_EQ(plan.user_scale, 0.5);
    EXPECT_EQ(plan.source, wxRect(0, 0, 2000, 1500));
    EXPECT_EQ(plan.target, wxRect(0, 0, 2000, 1500));
}

// 100 x 1000 at 1:1 in 400 x 300: it fits across, so it is centred across ((400 - 100) / 2)
// and starts at the top, its frame's top row out of sight.
TEST(PlanImagePaint, AnImageThatFitsOneWayIsCentredThatWay)
{
    const ImagePaintPlan plan = PlanImagePaint(ViewportOf({100, 1000}, 1.0, {400, 300}, {0, 200}));
    ASSERT_EQ(plan.kind, ImagePaintPlan::Kind::CentredImage);
    EXPECT_EQ(plan.target, wxRect(150, 0, 100, 1000));
    EXPECT_EQ(plan.frame, wxRect(149, -1, 102, 1002));
}

TEST(PlanImagePaint, AnImageZoomedBelowOnePixelIsStillOnePixel)
{
    const ImagePaintPlan plan = PlanImagePaint(ViewportOf({10, 10}, 0.01, {50, 40}));
    ASSERT_EQ(plan.kind, ImagePaintPlan::Kind::CentredImage);
    EXPECT_EQ(plan.target, wxRect(24, 19, 1, 1)); // (50 - 1) / 2, (40 - 1) / 2
}

TEST(PlanImagePaint, NothingWithoutAnImageOrAClientArea)
{
    EXPECT_EQ(PlanImagePaint(ViewportOf({0, 0}, 1, {400, 300})).kind, ImagePaintPlan::Kind::Nothing);
    EXPECT_EQ(PlanImagePaint(ViewportOf({100, 60}, 1, {0, 300})).kind, ImagePaintPlan::Kind::Nothing);
    EXPECT_EQ(PlanImagePaint(ViewportOf({100, 60}, 1, {400, -5})).kind, ImagePaintPlan::Kind::Nothing);
    EXPECT_EQ(PlanImagePaint(ViewportOf({100, 60}, 0, {400, 300})).kind, ImagePaintPlan::Kind::Nothing);
}

TEST(DamagedVirtualArea, IsTheDamagedClientBoxMovedByTheScrollOffset)
{
    const ImageViewport viewport = ViewportOf({2000, 2000}, 1.0, {400, 300}, {35, 20});
    EXPECT_EQ(DamagedVirtualArea(viewport, wxRect(399, 0, 1, 300)), wxRect(434, 20, 1, 300));
    EXPECT_EQ(DamagedVirtualArea(viewport, wxRect(350, 250, 100, 100)), wxRect(385, 270, 50, 50));
}

TEST(DamagedVirtualArea, WithoutADamagedBoxIsTheWholeClientArea)
{
    EXPECT_EQ(DamagedVirtualArea(ViewportOf({2000, 2000}, 1.0, {400, 300}, {35, 20}), wxRect()),
              wxRect(35, 20, 400, 300));
    EXPECT_TRUE(DamagedVirtualArea(ViewportOf({2000, 2000}, 1.0, {0, 300}), wxRect()).IsEmpty());
    EXPECT_TRUE(DamagedVirtualArea(ViewportOf({2000, 2000}, 1.0, {400, 300}), wxRect(500, 0, 10, 10)).IsEmpty());
}

TEST(GetVisibleImageRects, WholeImageAndItsCentredPlace)
{
    wxRect image, window;
    ASSERT_TRUE(GetVisibleImageRects(ViewportOf({100, 60}, 1.0, {400, 300}), image, window));
    EXPECT_EQ(image, wxRect(0, 0, 100, 60));
    EXPECT_EQ(window, wxRect(150, 120, 100, 60));
}

// As the paint plan, but the ends are (435 / 5 + 1.01) = 88 and (320 / 5 + 1.01) = 65.
TEST(GetVisibleImageRects, ZoomedInThePixelsInView)
{
    wxRect image, window;
    ASSERT_TRUE(GetVisibleImageRects(ViewportOf({100, 100}, 5, {400, 300}, {35, 20}), image, window));
    EXPECT_EQ(image, wxRect(7, 4, 81, 61));
    EXPECT_EQ(window, wxRect(35, 20, 405, 305));
}

TEST(GetVisibleImageRects, LeavesBothAloneWithoutAnImage)
{
    wxRect image(1, 2, 3, 4), window(5, 6, 7, 8);
    EXPECT_FALSE(GetVisibleImageRects(ViewportOf({0, 0}, 1, {400, 300}), image, window));
    EXPECT_EQ(image, wxRect(1, 2, 3, 4));
    EXPECT_EQ(window, wxRect(5, 6, 7, 8));
}

TEST(MapWindowToImage, ClampsPointsBesideTheImageToItsEdges)
{
    const ImageViewport viewport = ViewportOf({100, 60}, 1.0, {400, 300});
    EXPECT_EQ(MapWindowToImage(viewport, {150, 120}), wxPoint(0, 0));
    EXPECT_EQ(MapWindowToImage(viewport, {249, 179}), wxPoint(99, 59));
    EXPECT_EQ(MapWindowToImage(viewport, {10, 5}), wxPoint(0, 0));
    EXPECT_EQ(MapWindowToImage(viewport, {399, 299}), wxPoint(99, 59));
    EXPECT_EQ(MapWindowToImage(viewport, {200, 299}), wxPoint(50, 59));
}

// Zoomed to 5 and scrolled to (35, 20): client (7, 7) is virtual (42, 27), in pixel
// (42 / 5, 27 / 5) = (8, 5); and pixel (8, 5) starts at virtual (40, 25).
TEST(MapWindowToImage, ZoomedInAndScrolled)
{
    const ImageViewport viewport = ViewportOf({100, 100}, 5, {400, 300}, {35, 20});
    EXPECT_EQ(MapWindowToImage(viewport, {7, 7}), wxPoint(8, 5));
    EXPECT_EQ(MapImageToWindow(viewport, {8, 5}), wxPoint(40, 25));
    EXPECT_EQ(MapImageToWindow(viewport, {8.5, 5.5}), wxPoint(42, 27));
}

TEST(MapImageRectToWindow, SpansTheFirstAndLastPixelsPlaces)
{
    // At 5 pixel (8, 5) starts at (40, 25) and pixel (11, 6) at (55, 30).
    const ImageViewport viewport = ViewportOf({100, 100}, 5, {400, 300}, {35, 20});
    EXPECT_EQ(MapImageRectToWindow(viewport, wxRect(8, 5, 4, 2)), wxRect(40, 25, 16, 6));
}

TEST(MapImageRectToWindow, OnePixelIsOneWindowPixelAtEveryZoom)
{
    for (double scale : g_zoom_steps)
    {
        const ImageViewport viewport = ViewportOf({3000, 2000}, scale, {400, 300}, {0, 0});
        EXPECT_EQ(MapImageRectToWindow(viewport, wxRect(17, 9, 1, 1)).GetSize(), wxSize(1, 1)) << scale;
    }
}

// Calls check(viewport, pixel, pixel_again) for a grid of the visible pixels of two images,
// unscrolled and scrolled, at `scale`: pixel_again is the pixel that the window point of the
// pixel's middle maps back to.
template <class Check>
void RoundTripVisiblePixels(double scale, Check check)
{
    const wxSize images[] = {{97, 61}, {640, 480}};
    const wxPoint origins[] = {{0, 0}, {123, 57}};
    for (const wxSize& size : images)
        for (const wxPoint& origin : origins)
        {
            const ImageViewport viewport = ViewportOf(size, scale, {400, 300}, origin);
            wxRect visible, window;
            ASSERT_TRUE(GetVisibleImageRects(viewport, visible, window));
            const wxRect pixels = visible.Intersect(wxRect(wxPoint(0, 0), size));
            for (int y = pixels.y; y <= pixels.GetBottom(); y += 3)
                for (int x = pixels.x; x <= pixels.GetRight(); x += 3)
                {
                    const wxPoint place = MapImageToWindow(viewport, {x + 0.5, y + 0.5}) - origin;
                    check(viewport, wxPoint(x, y), MapWindowToImage(viewport, place));
                }
        }
}

// At a whole factor s, pixel p fills window pixels p s to p s + s - 1 and its middle lies at
// p s + s / 2: mapping back divides by s and truncates to p again.
TEST(CoordinateRoundTrip, AtWholeZoomFactorsEveryPixelComesBack)
{
    for (unsigned step = ___GetNearScaleNum(1.0); step < kZoomStepCount; ++step)
    {
        const double scale = g_zoom_steps[step];
        if (scale != std::floor(scale))
            continue;
        RoundTripVisiblePixels(scale, [scale](const ImageViewport&, wxPoint pixel, wxPoint again) {
            ASSERT_EQ(again, pixel) << "zoom " << scale;
        });
    }
}

// At 1.5 the drawn width is truncated to whole pixels (145 for 97 pixels), so the window
// pixel of a pixel's middle can map back to the pixel before it, never further.
TEST(CoordinateRoundTrip, AtOneAndAHalfEveryPixelComesBackWithinOne)
{
    RoundTripVisiblePixels(1.5, [](const ImageViewport&, wxPoint pixel, wxPoint again) {
        ASSERT_TRUE(again.x == pixel.x || again.x == pixel.x - 1) << pixel.x << " came back as " << again.x;
        ASSERT_TRUE(again.y == pixel.y || again.y == pixel.y - 1) << pixel.y << " came back as " << again.y;
    });
}

// Zoomed out, many image pixels share a window pixel: a window point maps to the first of its
// pixels, which maps back to the same window pixel or the one before it (the truncations of
// x / s and then of that times s lose less than one window pixel).
TEST(CoordinateRoundTrip, ZoomedOutEveryWindowPointComesBackWithinOnePixel)
{
    for (unsigned step = 0; step < ___GetNearScaleNum(1.0); ++step)
    {
        const ImageViewport viewport = ViewportOf({6000, 4000}, g_zoom_steps[step], {400, 300}, {0, 0});
        wxRect visible, window;
        ASSERT_TRUE(GetVisibleImageRects(viewport, visible, window));
        for (int y = window.y; y < window.y + std::min(window.height, 300); y += 7)
            for (int x = window.x; x < window.x + std::min(window.width, 400); x += 7)
            {
                const wxPoint pixel = MapWindowToImage(viewport, {x, y});
                const wxPoint back = MapImageToWindow(viewport, {double(pixel.x), double(pixel.y)});
                ASSERT_TRUE(back.x == x || back.x == x - 1) << "zoom " << g_zoom_steps[step] << " x " << x;
                ASSERT_TRUE(back.y == y || back.y == y - 1) << "zoom " << g_zoom_steps[step] << " y " << y;
            }
    }
}

// At 2 in 400 x 300 scrolled to (100, 50) the centre is image point ((50 + 250) / 2,
// (25 + 175) / 2) = (150, 100); bringing (200, 120) there scrolls by (50 x 2, 20 x 2).
TEST(CentringOrigin, MovesTheScrollOffsetByTheDistanceToTheCentre)
{
    const ImageViewport viewport = ViewportOf({1000, 800}, 2, {400, 300}, {100, 50});
    EXPECT_EQ(CentringOrigin(viewport, 200, 120), wxPoint(200, 90));
    EXPECT_EQ(CentringOrigin(viewport, 150, 100), wxPoint(100, 50));
}

} // namespace
