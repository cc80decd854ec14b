/*
 * Checks that the cache rescales only when the picture's shared data or the size changes: a
 * wxImage copy sharing pixels hits the cache, a deep Copy with equal pixels misses it, and Clear
 * empties it.
 */
#include "view/panes/scaled_image_cache.h"

#include <gtest/gtest.h>

namespace
{

// A flat 40 x 20 picture, so any filter keeps 200, 100, 50 at every scaled pixel.
wxImage Picture()
{
    wxImage image(40, 20);
    image.SetRGB(wxRect(0, 0, 40, 20), 200, 100, 50);
    return image;
}

TEST(ScaledImageCache, RescalesOnceForTheSamePictureAndSize)
{
    const wxImage picture = Picture();
    CScaledImageCache cache;
    const wxImage first = cache.Get(picture, wxSize(20, 10));
    EXPECT_EQ(first.GetSize(), wxSize(20, 10));
    // A flat picture stays flat whatever the filter.
    EXPECT_EQ(first.GetRed(7, 3), 200);
    EXPECT_EQ(first.GetBlue(19, 9), 50);
    // A copy of the picture shares its pixels: still the same picture.
    const wxImage copy = picture;
    // IsSameAs compares shared data, so this shows the cached image came back without a second
    // rescale.
    EXPECT_TRUE(cache.Get(copy, wxSize(20, 10)).IsSameAs(first));
    EXPECT_TRUE(cache.IsOf(picture));
}

TEST(ScaledImageCache, AnotherSizeIsRescaled)
{
    const wxImage picture = Picture();
    CScaledImageCache cache;
    const wxImage first = cache.Get(picture, wxSize(20, 10));
    const wxImage second = cache.Get(picture, wxSize(10, 5));
    EXPECT_FALSE(second.IsSameAs(first));
    EXPECT_EQ(second.GetSize(), wxSize(10, 5));
}

TEST(ScaledImageCache, EqualPixelsOfAnotherPictureAreRescaled)
{
    const wxImage picture = Picture();
    CScaledImageCache cache;
    const wxImage first = cache.Get(picture, wxSize(20, 10));
    const wxImage other = picture.Copy(); // a video frame that happens to look the same
    EXPECT_FALSE(cache.IsOf(other));
    EXPECT_FALSE(cache.Get(other, wxSize(20, 10)).IsSameAs(first));
    // The cache now holds the other picture's rescale instead.
    EXPECT_TRUE(cache.IsOf(other));
}

TEST(ScaledImageCache, ClearDropsTheCopy)
{
    const wxImage picture = Picture();
    CScaledImageCache cache;
    cache.Get(picture, wxSize(20, 10));
    cache.Clear();
    // After Clear no scaled image is left.
    EXPECT_FALSE(cache.GetScaled().IsOk());
    EXPECT_FALSE(cache.IsOf(picture));
}

} // namespace
