/*
 * Tests ReadChessBoardTexts, which turns the dialog's seven field texts into chart numbers, or
 * returns an error naming the refused fields and one message. The table fixes each refusal's
 * fields, in order, and its message. The later tests check what is written into the numbers. Every
 * call starts from Before(), so a kept setting and a changed one can be told apart, even when the
 * read is refused.
 */
#include "dialogs/chess_board_entry.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using F = ChessBoardField;

// Texts of the default chart in field order (width, height, cells across, cells down, shadow,
// hilight, angle): 2400 x 1800 pixels, 2 x 2 cells, levels 0 and 255, angle 0.0.
ChessBoardTexts Defaults() { return ChessBoardTexts{"2400", "1800", "2", "2", "0", "255", "0.0"}; }

// Settings before OK, different from every accepted value below.
ChessBoardNumbers Before() { return ChessBoardNumbers{640, 480, 4, 3, 10, 200, 5.0}; }

// The messages must match the returned text exactly, character for character.
const char* kZero = "The parameter cannot be zero";
const char* kCells = "There cannot be more cells than pixels";
const char* kTooLarge = "The chart can have at most 65535 pixels a side and 500 megapixels";
const char* kAngle = "Enter a number between 0.00 and 45.00";
const char* kLevel = "Enter a number between 0 and 255";

// One row of the table: a label printed on failure, the seven texts, the fields the error must
// name in that order, and its message, which is compared only when the case is refused.
struct Case
{
    const char* name;
    ChessBoardTexts texts;
    std::vector<ChessBoardField> fields; // empty: accepted
    const char* message;
};

// Returns a copy with the one member chosen by the pointer to member replaced; nesting calls
// changes several fields.
ChessBoardTexts With(ChessBoardTexts texts, wxString ChessBoardTexts::*field, const char* text)
{
    texts.*field = text;
    return texts;
}

TEST(ChessBoardEntry, ChecksEachFieldInTurn)
{
    const ChessBoardTexts d = Defaults();
    // Limits are tried on both sides. Cells equal to pixels pass, and one more fails. 65535 pixels
    // a side passes, and 65536 fails. 25000 x 20000 is exactly 500000000 pixels and passes, while
    // 20001 rows fail. Angle 45 passes; 46, -0.1, text and nan fail. A negative width gets the
    // zero message, and when every size is zero the zero refusal names all four fields.
    const Case cases[] = {
        {"defaults", d, {}, ""},
        {"zero width", With(d, &ChessBoardTexts::width, "0"), {F::Width}, kZero},
        {"empty height", With(d, &ChessBoardTexts::height, ""), {F::Height}, kZero},
        {"zero cells", With(With(d, &ChessBoardTexts::cells_across, "0"), &ChessBoardTexts::cells_down, "0"),
         {F::CellsAcross, F::CellsDown}, kZero},
        {"every size zero",
         ChessBoardTexts{"0", "0", "0", "0", "0", "255", "0"},
         {F::Width, F::Height, F::CellsAcross, F::CellsDown},
         kZero},
        {"negative width", With(d, &ChessBoardTexts::width, "-5"), {F::Width}, kZero},
        {"as many cells as pixels", ChessBoardTexts{"30", "20", "30", "20", "0", "255", "0"}, {}, ""},
        {"more cells across", ChessBoardTexts{"30", "20", "31", "2", "0", "255", "0"}, {F::CellsAcross}, kCells},
        {"more cells down", ChessBoardTexts{"30", "20", "2", "21", "0", "255", "0"}, {F::CellsDown}, kCells},
        {"widest side", ChessBoardTexts{"65535", "7000", "2", "2", "0", "255", "0"}, {}, ""},
        {"too wide", ChessBoardTexts{"65536", "10", "2", "2", "0", "255", "0"}, {F::Width, F::Height}, kTooLarge},
        {"too tall", ChessBoardTexts{"10", "4294967295", "2", "2", "0", "255", "0"}, {F::Width, F::Height}, kTooLarge},
        {"500 megapixels", ChessBoardTexts{"25000", "20000", "2", "2", "0", "255", "0"}, {}, ""},
        {"over 500 megapixels", ChessBoardTexts{"25000", "20001", "2", "2", "0", "255", "0"}, {F::Width, F::Height},
         kTooLarge},
        {"empty shadow", With(d, &ChessBoardTexts::shadow, ""), {F::Shadow}, kLevel},
        {"empty hilight", With(d, &ChessBoardTexts::hilight, "x"), {F::Hilight}, kLevel},
        {"level 300", With(d, &ChessBoardTexts::hilight, "300"), {}, ""},
        {"angle 45", With(d, &ChessBoardTexts::angle, "45"), {}, ""},
        {"angle 46", With(d, &ChessBoardTexts::angle, "46"), {F::Angle}, kAngle},
        {"angle negative", With(d, &ChessBoardTexts::angle, "-0.1"), {F::Angle}, kAngle},
        {"angle no number", With(d, &ChessBoardTexts::angle, "five"), {F::Angle}, kAngle},
        {"angle NaN", With(d, &ChessBoardTexts::angle, "nan"), {F::Angle}, kAngle},
    };
    for (const Case& c : cases)
    {
        // Fresh numbers for each case, so one case's writes cannot carry into the next.
        ChessBoardNumbers numbers = Before();
        const auto error = ReadChessBoardTexts(c.texts, numbers);
        // An empty optional means accepted; the case name in the output says which row disagreed.
        ASSERT_EQ(error.has_value(), !c.fields.empty()) << c.name;
        if (error)
        {
            // The fields are compared as an ordered vector, so the order in which they are named
            // matters.
            EXPECT_EQ(error->fields, c.fields) << c.name;
            EXPECT_EQ(error->message, c.message) << c.name;
        }
    }
}

TEST(ChessBoardEntry, AcceptedTextsBecomeTheNumbers)
{
    ChessBoardNumbers numbers = Before();
    // ASSERT_FALSE: the returned error is empty, so the texts were accepted.
    ASSERT_FALSE(ReadChessBoardTexts(ChessBoardTexts{"6000", "4000", "12", "8", "20", "300", "5.5"}, numbers));
    EXPECT_EQ(numbers.W, 6000);
    EXPECT_EQ(numbers.H, 4000);
    EXPECT_EQ(numbers.cW, 12);
    EXPECT_EQ(numbers.cH, 8);
    EXPECT_EQ(numbers.dark, 20);
    EXPECT_EQ(numbers.hili, 300); // rendered with its low byte, 44
    EXPECT_EQ(numbers.angle, 5.5);
}

TEST(ChessBoardEntry, FieldsWithoutANumberKeepTheirSettings)
{
    // Whole numbers are read before the checks; an angle is stored as parsed before its test.
    ChessBoardNumbers numbers = Before();
    // ASSERT_TRUE: refused because of the empty width, yet the fields holding whole numbers (900,
    // 5, 7) replace the settings, while the empty ones keep theirs.
    ASSERT_TRUE(ReadChessBoardTexts(ChessBoardTexts{"", "900", "", "5", "7", "", "50abc"}, numbers));
    EXPECT_EQ(numbers.W, Before().W);
    EXPECT_EQ(numbers.H, 900);
    EXPECT_EQ(numbers.cW, Before().cW);
    EXPECT_EQ(numbers.cH, 5);
    EXPECT_EQ(numbers.dark, 7);
    EXPECT_EQ(numbers.hili, Before().hili);
    // The angle keeps 5.0 here, although "50abc" gives 50 below; so the width's refusal comes
    // before the angle is read.
    EXPECT_EQ(numbers.angle, Before().angle);

    // With every other field valid, the angle's leading 50 is stored and then refused as above 45.
    ASSERT_TRUE(ReadChessBoardTexts(With(Defaults(), &ChessBoardTexts::angle, "50abc"), numbers));
    EXPECT_EQ(numbers.angle, 50.0);
}

} // namespace
