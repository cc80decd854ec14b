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

TEST(FormatFixedC, WritesWhatPrintfWritesInTheCLocale)
{
    const testsupport::ScopedCommaLocale german;
    // ties of the decimal text that the binary value really is (0.125, 2.5) go to even, as
    // in printf; 1e300 is longer than the fast path's buffer
    const double values[] = {0.0,      -0.0,  0.125, 2.5,  -3.25, 1.0 / 3, 0.29, 1740.0, 5.6f,
                             1e-7,     1e300, -1e20, 4000, 0.84,  123456789.987654321};
    for (double value : values)
        for (int decimals : {0, 2, 6})
            EXPECT_EQ(FormatFixedC(value, decimals), FormatC("%.*f", decimals, value)) << value << ", " << decimals;
    EXPECT_EQ(FormatFixedC(0.125, 2), "0.12");
    EXPECT_EQ(FormatFixedC(-0.5, 6), "-0.500000");
}
