// The program's icon, drawn at every size the desktop asks for.
#include "app/frame/application_icon.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

TEST(ApplicationIcons, ComeInEverySizeWithTransparentCorners)
{
    const wxIconBundle icons = ApplicationIcons();
    ASSERT_EQ(icons.GetIconCount(), 6u);
    for (int size : {16, 24, 32, 48, 64, 256})
    {
        const wxIcon icon = icons.GetIconOfExactSize(size);
        ASSERT_TRUE(icon.IsOk()) << size;
        wxBitmap bitmap;
        bitmap.CopyFromIcon(icon);
        const wxImage image = bitmap.ConvertToImage();
        ASSERT_TRUE(image.HasAlpha()) << size;
        // The tile's rounded corner leaves the corner pixel (nearly) clear; its middle is opaque.
        EXPECT_LT(image.GetAlpha(0, 0), 32) << size;
        EXPECT_EQ(image.GetAlpha(size / 2, size / 2), 255) << size;
    }
}
