/*
 * Checks LiesUnderCovers, which reports whether a list of rectangles leaves no pixel of a damaged
 * region uncovered; every table row goes through that one call, and an empty region counts as
 * covered even with no rectangles.
 */
#include "app/frame/covered_paint_filter.h"

#include <gtest/gtest.h>
#include <wx/region.h>

namespace
{

struct CoverCase
{
    const char* what;
    wxRegion damaged;
    std::vector<wxRect> covers;
    bool hidden;
};

TEST(LiesUnderCovers, OnlyWhenNoPixelOfTheDamageIsLeftOpen)
{
    // Two separate rectangles in one region, a 100x1 row and a 1x40 column, both of them inside
    // the single 200x200 cover of their case.
    wxRegion two_strips(wxRect(10, 10, 100, 1));
    two_strips.Union(wxRect(10, 50, 1, 40));
    // The failing rows leave one column open: a child spanning x 0..99 against damage at 90..100,
    // or a gap at x 100 between children ending at 99 and starting at 101.
    const CoverCase cases[] = {
        {"inside one child", wxRegion(wxRect(20, 20, 5, 5)), {wxRect(0, 0, 100, 100)}, true},
        {"across two children side by side", wxRegion(wxRect(90, 20, 20, 5)),
         {wxRect(0, 0, 100, 100), wxRect(100, 0, 50, 100)}, true},
        {"one pixel beyond the child", wxRegion(wxRect(90, 20, 11, 5)), {wxRect(0, 0, 100, 100)}, false},
        {"in the gap between two children", wxRegion(wxRect(95, 20, 10, 5)),
         {wxRect(0, 0, 100, 100), wxRect(101, 0, 50, 100)}, false},
        {"strips under one child", two_strips, {wxRect(0, 0, 200, 200)}, true},
        {"no children", wxRegion(wxRect(20, 20, 5, 5)), {}, false},
        {"nothing damaged", wxRegion(), {}, true},
    };
    for (const CoverCase& c : cases)
        EXPECT_EQ(LiesUnderCovers(c.damaged, c.covers), c.hidden) << c.what;
}

} // namespace
