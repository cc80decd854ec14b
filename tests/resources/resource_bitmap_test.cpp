// Menu and toolbar pictures as bitmaps, their grey background transparent.
#include "registered_resources.h"
#include "resources/embedded_resources.h"

#include <gtest/gtest.h>

TEST(ResourceBitmap, MasksTheGreyBackground)
{
    RegisterResourcesAsAtStartUp();
    const wxBitmap bitmap = LoadResourceBitmap("file_open.bmp");
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16));
    ASSERT_NE(bitmap.GetMask(), nullptr);
    // The drawing (pictures/file_open.txt): row 0 is all background, the folder's outline
    // starts at column 2 of row 2.
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.HasMask() || image.HasAlpha());
    EXPECT_TRUE(image.IsTransparent(0, 0));
    EXPECT_TRUE(image.IsTransparent(15, 15));
    EXPECT_FALSE(image.IsTransparent(2, 2));
    EXPECT_EQ(image.GetRed(2, 2), 0);
}

TEST(ResourceBitmap, AMissingPictureGivesAnInvalidBitmap)
{
    RegisterResourcesAsAtStartUp();
    EXPECT_FALSE(LoadResourceBitmap("no_such_picture.bmp").IsOk());
}
