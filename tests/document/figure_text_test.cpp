// A figure in a text, or what stands in its place when it has no value.
#include "document/figure_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(FigureText, AFiniteFigureIsPrintedWithItsFormatAndUnit)
{
    EXPECT_EQ(FigureText("%.1f pmm", 52.08), "52.1 pmm");
    EXPECT_EQ(FigureText("%.2f%%fc", -2.0), "-2.00%fc");
    EXPECT_EQ(FigureText("%.3f", 0.0, ""), "0.000");
    // The largest double is still a figure.
    EXPECT_EQ(FigureText("%.3g", std::numeric_limits<double>::max()), "1.8e+308");
}

// What printf would print as "nan", "-nan", "inf" and "-inf": the no-value text, "N/A" unless
// another is given (the table cells give the empty text).
TEST(FigureText, AFigureWithoutAValueGivesTheNoValueText)
{
    for (const double value : {kNaN, -kNaN, kInfinity, -kInfinity})
    {
        EXPECT_EQ(FigureText("%.1f PH", value), "N/A") << value;
        EXPECT_EQ(FigureText("%.1f", value, ""), "") << value;
    }
}
