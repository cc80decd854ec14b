#include "view/panes/fitted_image.h"

#include <gtest/gtest.h>

namespace
{

struct Fit
{
    const char* name;
    wxSize image;
    wxRect area;
    wxRect drawn;
};

// The margin box is the area less 4 pixels a side; the picture's side that shrinks more fills
// it, the other is image side * box side / other image side, rounded down; the result is
// centred in the area with integer halves.
const Fit kFits[] = {
    // 100 x 100 gives a 92 x 92 box; 200 x 50 shrinks by 200 / 92: 92 x (50 * 92 / 200 = 23),
    // at ((100 - 92) / 2, (100 - 23) / 2) = (4, 38).
    {"WideImageFillsTheWidth", {200, 50}, {0, 0, 100, 100}, {4, 38, 92, 23}},
    {"TallImageFillsTheHeight", {50, 200}, {0, 0, 100, 100}, {38, 4, 23, 92}},
    // Box 11 x 20: a square stays 11 x 11 (a quotient of quotients, 100 / (100 / 11), truncates
    // to 10), at ((19 - 11) / 2, (28 - 11) / 2) = (4, 8).
    {"SquareStaysSquare", {100, 100}, {0, 0, 19, 28}, {4, 8, 11, 11}},
    {"AreaOffsetMovesThePicture", {200, 50}, {10, 30, 100, 100}, {14, 68, 92, 23}},
    {"ExactFit", {92, 92}, {0, 0, 100, 100}, {4, 4, 92, 92}},
    // Box 292 x 292: 30000 x 20000 gives 292 x (20000 * 292 / 30000 = 194.67 -> 194), at
    // (4, (300 - 194) / 2 = 53).
    {"LargeImage", {30000, 20000}, {0, 0, 300, 300}, {4, 53, 292, 194}},
    {"SmallImageIsEnlarged", {10, 5}, {0, 0, 100, 100}, {4, 27, 92, 46}},
};

class FitImage : public testing::TestWithParam<Fit>
{
};

TEST_P(FitImage, DrawsWhereTheArithmeticSays)
{
    EXPECT_EQ(FitImageInArea(GetParam().image, GetParam().area), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Fits, FitImage, testing::ValuesIn(kFits),
                         [](const testing::TestParamInfo<Fit>& info) { return info.param.name; });

struct Empty
{
    const char* name;
    wxSize image;
    wxRect area;
};

const Empty kEmpties[] = {
    {"AreaNoWiderThanTheMargins", {200, 50}, {0, 0, 8, 100}},
    {"AreaNoHigherThanTheMargins", {200, 50}, {0, 0, 100, 8}},
    {"AreaNarrowerThanTheMargins", {200, 50}, {0, 0, 5, 100}},
    {"AreaOfZeroSize", {200, 50}, {0, 0, 0, 0}},
    {"AreaOfNegativeSize", {200, 50}, {0, 0, -20, -3}},
    {"ImageWithoutPixels", {0, 0}, {0, 0, 100, 100}},
    {"ImageOfNegativeSize", {-5, 10}, {0, 0, 100, 100}},
    // 1 * 92 / 1000 rounds down to no row at all.
    {"FittedSideRoundsToZero", {1000, 1}, {0, 0, 100, 100}},
};

class FitNothing : public testing::TestWithParam<Empty>
{
};

TEST_P(FitNothing, DrawsNothing)
{
    EXPECT_TRUE(FitImageInArea(GetParam().image, GetParam().area).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Empties, FitNothing, testing::ValuesIn(kEmpties),
                         [](const testing::TestParamInfo<Empty>& info) { return info.param.name; });

} // namespace
