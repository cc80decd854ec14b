/*
 * Checks the path ImageSavePath gives for a chosen name and a filter index. Filters 0 to 3 add
 * .png, .jpg, .bmp or .tiff, and any other index, such as -1 or 9, adds .png. A name already
 * ending in an image extension, in any letter case, is kept as chosen. A .txt ending, or a dot in
 * a folder name, does not count as an image extension.
 */
#include "dialogs/image_file_types.h"

#include <gtest/gtest.h>

namespace
{

TEST(ImageSavePath, AddsTheFiltersExtensionWhenTheNameHasNoImageExtension)
{
    struct Case
    {
        const char* chosen;
        int filter;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/chart2400x1800_2_2(0.0deg)", 0, "/tmp/chart2400x1800_2_2(0.0deg).png"},
        {"/tmp/chart2400x1800_2_2(0.0deg)", 1, "/tmp/chart2400x1800_2_2(0.0deg).jpg"},
        {"/tmp/chart2400x1800_2_2(0.0deg)", 2, "/tmp/chart2400x1800_2_2(0.0deg).bmp"},
        {"/tmp/chart2400x1800_2_2(0.0deg)", 3, "/tmp/chart2400x1800_2_2(0.0deg).tiff"},
        {"/tmp/chart2400x1800_2_2(0.0deg)", 4, "/tmp/chart2400x1800_2_2(0.0deg).png"},
        {"/tmp/a", -1, "/tmp/a.png"},
        {"/tmp/a", 9, "/tmp/a.png"},
        {"/tmp/a.png", 1, "/tmp/a.png"},
        {"/tmp/a.JPEG", 0, "/tmp/a.JPEG"},
        {"/tmp/a.jpe", 0, "/tmp/a.jpe"},
        {"/tmp/a.Tif", 0, "/tmp/a.Tif"},
        {"/tmp/a.bmp", 3, "/tmp/a.bmp"},
        {"/tmp/a.txt", 2, "/tmp/a.txt.bmp"},
        {"/tmp/dir.png/a", 0, "/tmp/dir.png/a.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageSavePath(c.chosen, c.filter), c.expected) << c.chosen << " filter " << c.filter;
}

} // namespace
