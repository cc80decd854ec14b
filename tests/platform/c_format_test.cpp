// printf formatting with the C locale's numbers.
#include "platform/c_format.h"

#include "support/comma_locale.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FormatC, FormatsAsTheCLibraryDoesInTheCLocale)
{
    EXPECT_EQ(FormatC("MTF%d: %.3f c/p", 50, 0.25), "MTF50: 0.250 c/p");
    EXPECT_EQ(FormatC("%.f|%.d|%f", 35.9, 100, 5.0), "36|100|5.000000");
    EXPECT_EQ(FormatC("%.1f", std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatC("%s", ""), "");
    const std::string long_text(1000, 'x');
    EXPECT_EQ(FormatC("%s.", long_text.c_str()), long_text + ".");
}

TEST(FormatC, KeepsTheDecimalPointInAGermanLocale)
{
    const testsupport::ScopedCommaLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no German locale on this system";
    EXPECT_EQ(FormatC("%.2f %g", 0.5, 1.5), "0.50 1.5");
}
