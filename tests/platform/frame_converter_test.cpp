#include "platform/frame_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace
{

// A frame of one format and size whose planes are all filled with one byte value each.
FramePtr UniformFrame(AVPixelFormat format, int width, int height, std::initializer_list<int> planes)
{
    FramePtr frame(av_frame_alloc());
    frame->format = format;
    frame->width = width;
    frame->height = height;
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    int plane = 0;
    for (int value : planes)
    {
        const int rows = plane == 0 ? height : (height + 1) / 2;
        for (int y = 0; y < rows; ++y)
            std::memset(frame->data[plane] + y * frame->linesize[plane], value, static_cast<size_t>(frame->linesize[plane]));
        ++plane;
    }
    return frame;
}

struct ColourCase
{
    const char* name;
    AVColorSpace colorspace;
    AVColorRange range;
    double kr, kb;   // the matrix's luma weights of red and blue
    int y, u, v;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

// R, G, B (0..255) of a Y'CbCr triple by the matrix equations of BT.601 / BT.709:
// R = Y + 2 (1 - Kr) Pr, B = Y + 2 (1 - Kb) Pb, G = (Y - Kr R - Kb B) / (1 - Kr - Kb), with
// Y, Pb, Pr scaled from 16..235 and 16..240 (limited range) or 0..255 (full range).
std::array<double, 3> ExpectedRgb(const ColourCase& c)
{
    const bool full = c.range == AVCOL_RANGE_JPEG;
    const double luma = full ? c.y / 255.0 : (c.y - 16) / 219.0;
    const double pb = (c.u - 128) / (full ? 255.0 : 224.0);
    const double pr = (c.v - 128) / (full ? 255.0 : 224.0);
    const double r = luma + 2 * (1 - c.kr) * pr;
    const double b = luma + 2 * (1 - c.kb) * pb;
    const double g = (luma - c.kr * r - c.kb * b) / (1 - c.kr - c.kb);
    return {std::clamp(r, 0.0, 1.0) * 255, std::clamp(g, 0.0, 1.0) * 255, std::clamp(b, 0.0, 1.0) * 255};
}

class ConvertsColour : public ::testing::TestWithParam<ColourCase>
{
};

TEST_P(ConvertsColour, ByTheMatrixAndRangeTheFrameDeclares)
{
    const ColourCase& c = GetParam();
    FramePtr frame = UniformFrame(AV_PIX_FMT_YUV420P, 8, 6, {c.y, c.u, c.v});
    frame->colorspace = c.colorspace;
    frame->color_range = c.range;
    CFrameConverter converter;
    VideoFrame picture;
    ASSERT_EQ(converter.Convert(*frame, picture), 0);
    ASSERT_EQ(picture.rgb.size(), 8u * 6u * 3u);
    const auto expected = ExpectedRgb(c);
    // Within 2 levels: the scaler works in fixed point.
    for (size_t i = 0; i < picture.rgb.size(); ++i)
        ASSERT_NEAR(picture.rgb[i], expected[i % 3], 2.0) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, ConvertsColour,
    ::testing::Values(ColourCase{"bt601_limited", AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG, 0.299, 0.114, 120, 100, 160},
                      ColourCase{"bt601_limited_grey", AVCOL_SPC_BT470BG, AVCOL_RANGE_MPEG, 0.299, 0.114, 126, 128, 128},
                      ColourCase{"undeclared_is_bt601", AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, 0.299, 0.114,
                                 60, 150, 110},
                      ColourCase{"bt709_limited", AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, 0.2126, 0.0722, 120, 100, 160},
                      ColourCase{"bt709_full", AVCOL_SPC_BT709, AVCOL_RANGE_JPEG, 0.2126, 0.0722, 60, 150, 110},
                      ColourCase{"bt601_full", AVCOL_SPC_BT470BG, AVCOL_RANGE_JPEG, 0.299, 0.114, 200, 90, 140}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameConverter, WritesRowsTopDownWithoutPadding)
{
    // Odd width: the source rows are padded, the picture's are not. Row 0 white (Y 235),
    // the rest black (Y 16), neutral chroma: limited range maps them to 255 and 0.
    FramePtr frame = UniformFrame(AV_PIX_FMT_YUV420P, 5, 4, {16, 128, 128});
    std::memset(frame->data[0], 235, 5);
    CFrameConverter converter;
    VideoFrame picture;
    ASSERT_EQ(converter.Convert(*frame, picture), 0);
    EXPECT_EQ(picture.width, 5);
    EXPECT_EQ(picture.height, 4);
    ASSERT_EQ(picture.rgb.size(), 5u * 4u * 3u);
    for (size_t i = 0; i < picture.rgb.size(); ++i)
        ASSERT_NEAR(picture.rgb[i], i < 15 ? 255 : 0, 2) << "byte " << i;
}

TEST(FrameConverter, PutsRedFirstForBlueFirstSources)
{
    FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_BGR24;
    frame->width = 3;
    frame->height = 2;
    ASSERT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            uint8_t* pixel = frame->data[0] + y * frame->linesize[0] + x * 3;
            pixel[0] = 10;   // blue
            pixel[1] = 20;   // green
            pixel[2] = static_cast<uint8_t>(30 + x + 3 * y);   // red numbers the pixel
        }
    CFrameConverter converter;
    VideoFrame picture;
    ASSERT_EQ(converter.Convert(*frame, picture), 0);
    ASSERT_EQ(picture.rgb.size(), 18u);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(picture.rgb[i * 3], 30 + i);
        EXPECT_EQ(picture.rgb[i * 3 + 1], 20);
        EXPECT_EQ(picture.rgb[i * 3 + 2], 10);
    }
}

TEST(FrameConverter, LeavesThePictureAloneWhenItCannotConvert)
{
    FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_VAAPI;   // frames in video memory: no pixels to read
    frame->width = 4;
    frame->height = 4;
    CFrameConverter converter;
    VideoFrame picture{1, 1, {1, 2, 3}};
    EXPECT_LT(converter.Convert(*frame, picture), 0);
    EXPECT_EQ(picture.width, 1);
    EXPECT_EQ(picture.height, 1);
    EXPECT_EQ(picture.rgb, (std::vector<uint8_t>{1, 2, 3}));
}

} // namespace
