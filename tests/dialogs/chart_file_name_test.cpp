/*
 * Checks the chart's default file name: width x height, cell counts, then the angle with one
 * decimal, whose point stays a dot under a decimal-comma locale.
 */
#include "dialogs/chart_file_name.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

namespace
{

TEST(ChartFileName, SizeCellsAndAngle)
{
    EXPECT_EQ(ChartFileName(2400, 1800, 2, 2, 0.0), "chart2400x1800_2_2(0.0deg)");
    // With one decimal kept, 5.25 is written as 5.2.
    EXPECT_EQ(ChartFileName(6000, 4000, 12, 8, 5.25), "chart6000x4000_12_8(5.2deg)");
}

TEST(ChartFileName, AngleWithTheDecimalPointInAnyLocale)
{
    testsupport::ScopedCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(ChartFileName(100, 100, 2, 2, 4.5), "chart100x100_2_2(4.5deg)");
}

} // namespace
