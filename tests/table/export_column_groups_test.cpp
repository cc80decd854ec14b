// The texts both table exports derive from a row.
#include "table/export_column_groups.h"

#include <gtest/gtest.h>

namespace
{

// The first character is l, r or a space for the horizontal third, and the second is t, b or a
// space for the vertical one; the centre alone is "c ".
TEST(ExportColumnGroups, PositionCodeNamesTheThirdsWithCForTheCentre)
{
    const struct
    {
        int hpos, vpos;
        const char* code;
    } places[] = {
        {-1, -1, "lt"}, {-1, 0, "l "}, {-1, 1, "lb"}, {0, -1, " t"}, {0, 0, "c "},
        {0, 1, " b"},   {1, -1, "rt"}, {1, 0, "r "},  {1, 1, "rb"},
    };
    for (const auto& place : places)
        EXPECT_EQ(FormatPositionCode(place.hpos, place.vpos), place.code) << place.hpos << ", " << place.vpos;
}

// A default record has no denominator and gives "N/A"; a denominator of 250 gives "1/250".
TEST(ExportColumnGroups, ExposureIsOneOverTheDenominatorOrNotAvailable)
{
    ResultRecord row;
    EXPECT_EQ(FormatExposureText(row), "N/A");
    row.m_exposure_den = 250;
    EXPECT_EQ(FormatExposureText(row), "1/250");
}

} // namespace
