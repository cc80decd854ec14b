#include "view/image/image_paint_pixels.h"
#include "view/image/zoom_steps.h"
#include "viewport_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Each pixel's colour says where it is: red and green the low bits of x and y, blue the rest.
class CodedImage
{
public:
    explicit CodedImage(wxSize size) : m_size(size), m_data(size_t(size.x) * size.y * 3)
    {
        unsigned char* p = m_data.data();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
            {
                *p++ = x & 255;
                *p++ = y & 255;
                *p++ = (x >> 8) | (y >> 8) << 4;
            }
    }
    RGBPixels Pixels() const { return RGBPixels{m_data.data(), m_size.x, m_size.y}; }
    static uint32_t Of(int x, int y) { return PackedPixel(x & 255, y & 255, (x >> 8) | (y >> 8) << 4); }

private:
    wxSize m_size;
    std::vector<unsigned char> m_data;
};

constexpr uint32_t kBackground = 0x00f0e0d0;

// The composed pixels of `area` (virtual coordinates), row after row.
std::vector<uint32_t> Compose(const ImagePaintPlan& plan, const CodedImage& image, const wxRect& area)
{
    std::vector<uint32_t> pixels(size_t(area.width) * area.height, 0xdeadbeef);
    ComposeImagePaint(plan, image.Pixels(), area, kBackground, pixels.data(), area.width);
    return pixels;
}

// The image pixel whose place holds the point u (image coordinates) just before it: a point on
// the boundary between two pixels belongs to the first.
int PixelBefore(double u)
{
    const double nearest = std::round(u);
    return std::abs(u - nearest) < 1e-9 ? int(nearest) - 1 : int(std::floor(u));
}

// The image pixel that screen pixel v (virtual coordinates, one axis) shows: where its centre
// lies between the target's ends, the target being `target_length` screen pixels long from
// target_start and showing source_length pixels from source_start. -1 outside the target.
int PixelShown(int v, double target_start, double target_length, int source_start, int source_length)
{
    const double u = (v + 0.5 - target_start) / target_length * source_length;
    if (u <= 0 || u > source_length)
        return -1;
    return source_start + PixelBefore(u);
}

struct AxisOfPlan
{
    double start, length;
    int source_start, source_length;
};

AxisOfPlan XOf(const ImagePaintPlan& plan)
{
    const double s = plan.user_scale;
    return {plan.target.x * s, plan.target.width * s, plan.source.x, plan.source.width};
}

AxisOfPlan YOf(const ImagePaintPlan& plan)
{
    const double s = plan.user_scale;
    return {plan.target.y * s, plan.target.height * s, plan.source.y, plan.source.height};
}

// At every zoom step and a few scroll offsets, each pixel of the client area shows the image
// pixel under its centre, the background where there is no image, and black on the frame of
// a centred image. 3001 x 2003 gives ratios that are no whole numbers and centres that fall on
// pixel boundaries (at 0.5 every one does).
TEST(ComposeImagePaint, EachPixelShowsTheImagePixelUnderItsCentreAtEveryZoom)
{
    const wxSize size(3001, 2003);
    const CodedImage image(size);
    const wxSize client(320, 240);
    for (size_t step = 0; step < kZoomStepCount; ++step)
    {
        const double zoom = g_zoom_steps[step];
        const wxSize virtual_size(int(size.x * zoom), int(size.y * zoom));
        for (const wxPoint& origin : {wxPoint(0, 0), wxPoint(virtual_size.x / 3 + 7, virtual_size.y / 2 + 3),
                                      wxPoint(virtual_size.x - client.x, virtual_size.y - client.y)})
        {
            const wxPoint o(std::max(origin.x, 0), std::max(origin.y, 0));
            const ImagePaintPlan plan = PlanImagePaint(ViewportOf(size, zoom, client, o));
            const wxRect area(o, client);
            const std::vector<uint32_t> pixels = Compose(plan, image, area);
            const AxisOfPlan x_axis = XOf(plan), y_axis = YOf(plan);
            for (int r = 0; r < client.y; ++r)
                for (int c = 0; c < client.x; ++c)
                {
                    const int vx = o.x + c, vy = o.y + r;
                    const int ix = PixelShown(vx, x_axis.start, x_axis.length, x_axis.source_start, x_axis.source_length);
                    const int iy = PixelShown(vy, y_axis.start, y_axis.length, y_axis.source_start, y_axis.source_length);
                    const bool framed = plan.kind == ImagePaintPlan::Kind::CentredImage;
                    const wxRect& f = plan.frame;
                    const bool on_frame = framed && wxRect(f).Contains(vx, vy) && !wxRect(f).Deflate(1).Contains(vx, vy);
                    const uint32_t expected = ix >= 0 && iy >= 0 ? CodedImage::Of(ix, iy) : on_frame ? 0 : kBackground;
                    ASSERT_EQ(pixels[size_t(r) * client.x + c], expected)
                        << "zoom " << zoom << " origin " << o.x << ", " << o.y << " pixel " << vx << ", " << vy;
                }
        }
    }
}

// Worked by hand: at 0.5 the centre of screen pixel x lies at 2x + 1, the boundary between
// image pixels 2x and 2x + 1; at 0.3 the centres of pixels 0, 1, 2 lie at 5/3, 5 and 25/3 (row 0
// at 5/3 too); at 1.5, 100 pixels drawn 150 wide, the centres fall at 1/3, 1, 5/3, 7/3, 3, 11/3.
TEST(ComposeImagePaint, ACentreOnAPixelBoundaryShowsThePixelBefore)
{
    const CodedImage image({2000, 1500});
    const std::vector<uint32_t> half =
        Compose(PlanImagePaint(ViewportOf({2000, 1500}, 0.5, {400, 300})), image, wxRect(0, 0, 4, 1));
    EXPECT_EQ(half, (std::vector<uint32_t>{CodedImage::Of(0, 0), CodedImage::Of(2, 0), CodedImage::Of(4, 0),
                                           CodedImage::Of(6, 0)}));
    const std::vector<uint32_t> three_tenths =
        Compose(PlanImagePaint(ViewportOf({2000, 1500}, 0.3, {400, 300})), image, wxRect(0, 0, 3, 1));
    EXPECT_EQ(three_tenths, (std::vector<uint32_t>{CodedImage::Of(1, 1), CodedImage::Of(4, 1), CodedImage::Of(8, 1)}));

    ImagePaintPlan stretched;
    stretched.kind = ImagePaintPlan::Kind::StretchedPart;
    stretched.source = wxRect(0, 0, 100, 100);
    stretched.target = wxRect(0, 0, 150, 150);
    const std::vector<uint32_t> one_and_a_half = Compose(stretched, image, wxRect(0, 0, 6, 1));
    EXPECT_EQ(one_and_a_half, (std::vector<uint32_t>{CodedImage::Of(0, 0), CodedImage::Of(0, 0), CodedImage::Of(1, 0),
                                                     CodedImage::Of(2, 0), CodedImage::Of(2, 0), CodedImage::Of(3, 0)}));
}

// A pixel shows the same whichever part of the window is repainted around it.
TEST(ComposeImagePaint, ARepaintOfAnyPartShowsWhatTheWholeShowsThere)
{
    const wxSize size(3001, 2003);
    const CodedImage image(size);
    for (const double zoom : {0.03, 0.3, 0.7, 1.5, 12.0})
    {
        const wxPoint origin(int(size.x * zoom / 3), int(size.y * zoom / 4));
        const ImagePaintPlan plan = PlanImagePaint(ViewportOf(size, zoom, {640, 480}, origin));
        const wxRect whole(origin, wxSize(640, 480));
        const std::vector<uint32_t> all = Compose(plan, image, whole);
        for (const wxRect& part : {wxRect(3, 5, 1, 470), wxRect(0, 0, 17, 9), wxRect(600, 400, 40, 80)})
        {
            const wxRect area(origin + part.GetPosition(), part.GetSize());
            const std::vector<uint32_t> pixels = Compose(plan, image, area);
            for (int r = 0; r < part.height; ++r)
                for (int c = 0; c < part.width; ++c)
                    ASSERT_EQ(pixels[size_t(r) * part.width + c], all[size_t(part.y + r) * 640 + part.x + c])
                        << "zoom " << zoom << " part " << part.x << ", " << part.y << " pixel " << c << ", " << r;
        }
    }
}

// The 100 x 60 image at 1:1 in 400 x 300 lies at (150, 120); its frame runs from (149, 119) to
// (250, 180); the rest of the client area is background.
TEST(ComposeImagePaint, ACentredImageIsFramedInBlackOnTheBackground)
{
    const CodedImage image({100, 60});
    const std::vector<uint32_t> pixels =
        Compose(PlanImagePaint(ViewportOf({100, 60}, 1.0, {400, 300})), image, wxRect(0, 0, 400, 300));
    const auto at = [&pixels](int x, int y) { return pixels[size_t(y) * 400 + x]; };
    EXPECT_EQ(at(150, 120), CodedImage::Of(0, 0));
    EXPECT_EQ(at(249, 179), CodedImage::Of(99, 59));
    for (const wxPoint& frame : {wxPoint(149, 119), wxPoint(250, 119), wxPoint(149, 180), wxPoint(250, 180),
                                 wxPoint(200, 119), wxPoint(200, 180), wxPoint(149, 150), wxPoint(250, 150)})
        EXPECT_EQ(at(frame.x, frame.y), 0u) << frame.x << ", " << frame.y;
    for (const wxPoint& outside : {wxPoint(0, 0), wxPoint(399, 299), wxPoint(148, 150), wxPoint(251, 150),
                                   wxPoint(200, 118), wxPoint(200, 181), wxPoint(148, 118), wxPoint(251, 181)})
        EXPECT_EQ(at(outside.x, outside.y), kBackground) << outside.x << ", " << outside.y;
}

// 200 x 200 at 1.5 scrolled to the far corner (50, 50): the stretched part, 167 pixels from
// column 33, covers trunc(33 x 1.5) = 49 to 49 + trunc(167 x 1.5) = 299, one short of the
// client's last column 299: that one is background, not what an earlier paint left there.
TEST(ComposeImagePaint, WhatTheStretchedPartLeavesUncoveredIsBackground)
{
    const CodedImage image({200, 200});
    const ImagePaintPlan plan = PlanImagePaint(ViewportOf({200, 200}, 1.5, {250, 250}, {50, 50}));
    const std::vector<uint32_t> pixels = Compose(plan, image, wxRect(50, 50, 250, 250));
    EXPECT_EQ(pixels[0], CodedImage::Of(34, 34)); // (50.5 - 49) x 167 / 250 = 1.002 past column 33
    EXPECT_EQ(pixels[248], CodedImage::Of(199, 34)); // (298.5 - 49) x 167 / 250 = 166.67
    EXPECT_EQ(pixels[249], kBackground);
    EXPECT_EQ(pixels[size_t(249) * 250], kBackground);
}

TEST(ComposeImagePaint, WithoutAPlanAllIsBackground)
{
    const CodedImage image({10, 10});
    const std::vector<uint32_t> pixels = Compose(ImagePaintPlan(), image, wxRect(0, 0, 5, 5));
    EXPECT_EQ(pixels, std::vector<uint32_t>(25, kBackground));
}

} // namespace
