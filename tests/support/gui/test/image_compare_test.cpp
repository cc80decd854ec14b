/*
 * Checks ImagesMatch and PixelIs against small solid-colour images, testing tolerance edges, size
 * mismatches and out-of-range points.
 */
#include "support/gui/image_compare.h"

#include <gtest/gtest.h>

namespace testsupport
{
namespace
{

wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

TEST(ImagesMatch, AcceptsDifferencesUpToTheTolerance)
{
    const wxImage grey = Filled(4, 3, 100, 100, 100);
    wxImage other = grey.Copy();
    // Red and green differ by 3, so tolerance 3 accepts the image and 2 refuses it.
    other.SetRGB(2, 1, 103, 97, 100);
    EXPECT_TRUE(ImagesMatch(other, grey, 3));
    EXPECT_FALSE(ImagesMatch(other, grey, 2));
}

TEST(ImagesMatch, RefusesImagesOfAnotherSize)
{
    // Both images hold 12 pixels, yet the differing sizes fail even at the largest tolerance.
    EXPECT_FALSE(ImagesMatch(Filled(4, 3, 0, 0, 0), Filled(3, 4, 0, 0, 0), 255));
}

TEST(PixelIs, ComparesEachChannelAndRefusesPointsOutside)
{
    const wxImage image = Filled(2, 2, 10, 20, 30);
    EXPECT_TRUE(PixelIs(image, 1, 1, wxColour(10, 20, 30)));
    // Blue differs by 2: tolerance 1 refuses, 2 accepts.
    EXPECT_FALSE(PixelIs(image, 1, 1, wxColour(10, 20, 32), 1));
    EXPECT_TRUE(PixelIs(image, 1, 1, wxColour(10, 20, 32), 2));
    // x = 2 equals the width, so the point lies outside.
    EXPECT_FALSE(PixelIs(image, 2, 0, wxColour(10, 20, 30), 255));
    EXPECT_FALSE(PixelIs(image, 0, -1, wxColour(10, 20, 30), 255));
}

} // namespace
} // namespace testsupport
