#include "dialogs/chart_file_name.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

namespace
{

TEST(ChartFileName, SizeCellsAndAngle)
{
    EXPECT_EQ(ChartFileName(2400, 1800, 2, 2, 0.0), "chart2400x1800_2_2(0.0deg)");
    EXPECT_EQ(ChartFileName(6000, 4000, 12, 8, 5.25), "chart6000x4000_12_8(5.2deg)");
}

TEST(ChartFileName, AngleWithTheDecimalPointInAnyLocale)
{
    testsupport::ScopedCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(ChartFileName(100, 100, 2, 2, 4.5), "chart100x100_2_2(4.5deg)");
}

TEST(ChartSavePath, AddsTheFiltersExtensionWhenTheNameHasNoImageExtension)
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
        EXPECT_EQ(ChartSavePath(c.chosen, c.filter), c.expected) << c.chosen << " filter " << c.filter;
}

} // namespace
