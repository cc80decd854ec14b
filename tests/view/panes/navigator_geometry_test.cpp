#include "view/panes/navigator_geometry.h"

#include "view/image/zoom_steps.h"

#include <gtest/gtest.h>

namespace
{

TEST(NavigatorFrame, WholeImageVisibleFramesTheWholeThumbnail)
{
    // x0 = y0 = 0, x1 = tw, y1 = th.
    EXPECT_EQ(ViewFrameOnThumbnail({0, 0, 400, 300}, {400, 300}, {92, 69}), wxRect(0, 0, 92, 69));
}

TEST(NavigatorFrame, CornersScaleToTheThumbnailAndRoundToTheNearestPixel)
{
    // 400 x 300 on 100 x 75 is a quarter: x0 = 25 + 0.5 -> 25, y0 = 18.75 + 0.5 -> 19,
    // x1 = 75 + 0.5 -> 75, y1 = 56.25 + 0.5 -> 56.
    EXPECT_EQ(ViewFrameOnThumbnail({100, 75, 200, 150}, {400, 300}, {100, 75}), wxRect(25, 19, 50, 37));
    // Fractions of pixels from a zoomed window: x0 = 10.4 * 0.25 + 0.5 = 3.1 -> 3,
    // x1 = 50.2 * 0.25 + 0.5 = 13.05 -> 13; y0 = 2 * 0.25 + 0.5 = 1 -> 1, y1 = 22 * 0.25 + 0.5 = 6.
    EXPECT_EQ(ViewFrameOnThumbnail({10.4, 2, 39.8, 20}, {400, 300}, {100, 75}), wxRect(3, 1, 10, 5));
}

TEST(NavigatorFrame, TinyVisiblePartKeepsAPixel)
{
    // 150 / 6000 of 0.1 pixels rounds both corners to the same thumbnail pixel.
    EXPECT_EQ(ViewFrameOnThumbnail({10, 10, 0.1, 0.1}, {6000, 4000}, {150, 100}), wxRect(0, 0, 1, 1));
}

TEST(NavigatorFrame, NothingWithoutPixels)
{
    EXPECT_TRUE(ViewFrameOnThumbnail({0, 0, 10, 10}, {0, 0}, {92, 69}).IsEmpty());
    EXPECT_TRUE(ViewFrameOnThumbnail({0, 0, 10, 10}, {400, 300}, {0, 69}).IsEmpty());
}

TEST(NavigatorDrag, PointerOnTheThumbnailMapsToTheImage)
{
    // Thumbnail 92 x 23 at (4, 38) of a 200 x 50 image: (50 - 4) / 92 * 200 = 100,
    // (50 - 38) / 23 * 50 = 26.0869...
    const wxRealPoint p = ThumbnailToImage({50, 50}, {4, 38, 92, 23}, {200, 50});
    EXPECT_DOUBLE_EQ(p.x, 100.0);
    EXPECT_DOUBLE_EQ(p.y, 12.0 / 23 * 50);
}

TEST(NavigatorDrag, PointerOutsideTheThumbnailLeavesTheImage)
{
    // (0 - 4) / 92 * 200 = -8.69..., (100 - 38) / 23 * 50 = 134.78...: not limited.
    const wxRealPoint p = ThumbnailToImage({0, 100}, {4, 38, 92, 23}, {200, 50});
    EXPECT_DOUBLE_EQ(p.x, -4.0 / 92 * 200);
    EXPECT_DOUBLE_EQ(p.y, 62.0 / 23 * 50);
}

TEST(NavigatorCaption, EveryZoomStepInPerCent)
{
    const int percent[kZoomStepCount] = {1,   2,   3,   5,    7,    10,   15,   20,   30,   50,   70,  100,
                                         150, 200, 300, 500, 800, 1200, 1500, 1800, 2500, 3500, 5000};
    for (size_t i = 0; i < kZoomStepCount; ++i)
        EXPECT_EQ(NavigatorCaption(g_zoom_steps[i]), wxString::Format("Navigator (zoom %d%%)", percent[i]));
    EXPECT_EQ(NavigatorCaption(0.07), "Navigator (zoom 7%)");
}

} // namespace
