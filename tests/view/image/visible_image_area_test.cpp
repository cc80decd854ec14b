// The part of the image a window shows, and the image point at its centre.
#include "view/image/visible_image_area.h"
#include "viewport_of.h"

#include <gtest/gtest.h>

// At 2 a 400 x 300 client area scrolled to (100, 50) shows 200 x 150 image pixels from (50, 25).
TEST(VisibleArea, IsTheClientAreaInImageCoordinates)
{
    const VisibleImageArea area = VisibleAreaOf(ViewportOf({1000, 800}, 2.0, {400, 300}, {100, 50}));
    EXPECT_DOUBLE_EQ(area.x, 50.0);
    EXPECT_DOUBLE_EQ(area.y, 25.0);
    EXPECT_DOUBLE_EQ(area.width, 200.0);
    EXPECT_DOUBLE_EQ(area.height, 150.0);
}

// Unrounded: at 1.5 the origin (10, 0) is image point 6.67 and 400 pixels are 266.67.
TEST(VisibleArea, IsNotRounded)
{
    const VisibleImageArea area = VisibleAreaOf(ViewportOf({1000, 800}, 1.5, {400, 300}, {10, 0}));
    EXPECT_DOUBLE_EQ(area.x, 10 / 1.5);
    EXPECT_DOUBLE_EQ(area.width, 410 / 1.5 - 10 / 1.5);
    EXPECT_DOUBLE_EQ(area.height, 200.0);
}

// At 1 a 100 x 60 image in a 400 x 300 client area: 400 x 300 limited to 100 x 60.
TEST(VisibleArea, IsLimitedToTheImageSize)
{
    const VisibleImageArea area = VisibleAreaOf(ViewportOf({100, 60}, 1.0, {400, 300}, {0, 0}));
    EXPECT_DOUBLE_EQ(area.x, 0.0);
    EXPECT_DOUBLE_EQ(area.width, 100.0);
    EXPECT_DOUBLE_EQ(area.height, 60.0);
}

// ((100 + 500) / 2, (50 + 350) / 2) / 2 = (150, 100).
TEST(VisibleArea, TheCentreIsTheMiddleOfTheClientArea)
{
    const wxRealPoint centre = ViewCentreOf(ViewportOf({1000, 800}, 2.0, {400, 300}, {100, 50}));
    EXPECT_DOUBLE_EQ(centre.x, 150.0);
    EXPECT_DOUBLE_EQ(centre.y, 100.0);
}
