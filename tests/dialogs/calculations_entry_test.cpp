/*
 * Tests ReadCalculationsTexts, which turns the five texts of the calculation settings into
 * CalculationsNumbers or reports the first field it refuses, with that field's range message. Each
 * table case starts from the Valid texts and changes a single field, so any error comes from that
 * field alone. The numbers start from Before, which lets the tests see what a read wrote,
 * including the partial writes a failure leaves behind. The locale test checks that both the
 * reading and the messages keep the decimal point.
 */
#include "dialogs/calculations_entry.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{

// The numbers before OK, different from every accepted value below.
CalculationsNumbers Before() { return CalculationsNumbers{7, 33.0, 2.5, 11.0, 30}; }

// These texts lie inside every range, in the order scale, radius, gamma, sensor width and default
// MTF, the same order as the numbers.
CalculationsTexts Valid() { return CalculationsTexts{"10", "40.0", "1.00", "23.20", "50"}; }

// Each message shows its range with the decimals its field uses: whole numbers for the scale and
// the MTF, two places for the others.
const char* kScaleMessage = "Enter a number between 4 and 20";
const char* kRadiusMessage = "Enter a number between 4.00 and 500.00";
const char* kGammaMessage = "Enter a number between 0.15 and 6.00";
const char* kSensorMessage = "Enter a number between 0.01 and 1000000.00";
const char* kMTFMessage = "Enter a number between 0 and 100";

struct Case
{
    const char* name;
    CalculationsField field; // the field whose text the case sets
    const char* text;
    std::optional<CalculationsField> failing; // nothing: accepted
    // The message is compared only when the case fails; accepted cases leave it empty.
    const char* message;
};

wxString& TextOf(CalculationsTexts& texts, CalculationsField field)
{
    switch (field)
    {
    case CalculationsField::Scale: return texts.scale;
    case CalculationsField::Radius: return texts.radius;
    case CalculationsField::Gamma: return texts.gamma;
    case CalculationsField::SensorWidth: return texts.sensor_width;
    case CalculationsField::DefaultMTF: return texts.default_mtf;
    }
    // This line is reached only for a value outside the five enumerators, and it keeps every path
    // returning a reference.
    return texts.scale;
}

TEST(CalculationsEntry, EachFieldAcceptsItsBoundsAndRejectsBeyondThem)
{
    using F = CalculationsField;
    // 4294967306 is 2^32 + 10, so a read that wrapped to 32 bits would land on the valid 10; the
    // case demands a refusal instead. "nan", "inf" and "NAN" must be refused even though they are
    // spelt like numbers, while " 12 " shows that blanks around a whole number are allowed.
    const Case cases[] = {
        {"scale 4", F::Scale, "4", std::nullopt, ""},
        {"scale 20", F::Scale, "20", std::nullopt, ""},
        {"scale 3", F::Scale, "3", F::Scale, kScaleMessage},
        {"scale 21", F::Scale, "21", F::Scale, kScaleMessage},
        {"scale empty", F::Scale, "", F::Scale, kScaleMessage},
        {"scale lone minus", F::Scale, "-", F::Scale, kScaleMessage},
        {"scale beyond int", F::Scale, "4294967306", F::Scale, kScaleMessage},
        {"scale with blanks", F::Scale, " 12 ", std::nullopt, ""},
        {"radius 4", F::Radius, "4", std::nullopt, ""},
        {"radius 500", F::Radius, "500", std::nullopt, ""},
        {"radius 3.99", F::Radius, "3.99", F::Radius, kRadiusMessage},
        {"radius 500.01", F::Radius, "500.01", F::Radius, kRadiusMessage},
        {"radius no number", F::Radius, "abc", F::Radius, kRadiusMessage},
        {"radius not a number", F::Radius, "nan", F::Radius, kRadiusMessage},
        {"radius infinite", F::Radius, "inf", F::Radius, kRadiusMessage},
        {"radius decimal comma", F::Radius, "40,5", F::Radius, kRadiusMessage},
        {"gamma 0.15", F::Gamma, "0.15", std::nullopt, ""},
        {"gamma 6", F::Gamma, "6", std::nullopt, ""},
        {"gamma 0.14", F::Gamma, "0.14", F::Gamma, kGammaMessage},
        {"gamma NaN", F::Gamma, "NAN", F::Gamma, kGammaMessage},
        {"sensor 0", F::SensorWidth, "0", F::SensorWidth, kSensorMessage},
        {"sensor 0.01", F::SensorWidth, "0.01", std::nullopt, ""},
        {"sensor 1000000", F::SensorWidth, "1000000", std::nullopt, ""},
        {"sensor 1000000.5", F::SensorWidth, "1000000.5", F::SensorWidth, kSensorMessage},
        {"sensor negative", F::SensorWidth, "-23.2", F::SensorWidth, kSensorMessage},
        {"mtf 0", F::DefaultMTF, "0", std::nullopt, ""},
        {"mtf 100", F::DefaultMTF, "100", std::nullopt, ""},
        {"mtf -1", F::DefaultMTF, "-1", F::DefaultMTF, kMTFMessage},
        {"mtf 101", F::DefaultMTF, "101", F::DefaultMTF, kMTFMessage},
        {"mtf empty", F::DefaultMTF, "", F::DefaultMTF, kMTFMessage},
    };
    for (const Case& c : cases)
    {
        CalculationsTexts texts = Valid();
        TextOf(texts, c.field) = c.text;
        CalculationsNumbers numbers = Before();
        const auto error = ReadCalculationsTexts(texts, numbers);
        // The ASSERT ends the test as soon as an outcome is wrong, so *c.failing below is read
        // only when a failure was both expected and reported.
        ASSERT_EQ(error.has_value(), c.failing.has_value()) << c.name;
        if (error)
        {
            EXPECT_EQ(error->field, *c.failing) << c.name;
            EXPECT_EQ(error->message, c.message) << c.name;
        }
    }
}

TEST(CalculationsEntry, AcceptedTextsBecomeTheNumbers)
{
    CalculationsNumbers numbers = Before();
    ASSERT_FALSE(ReadCalculationsTexts(CalculationsTexts{"12", "55.5", "0.45", "36", "30"}, numbers));
    EXPECT_EQ(numbers.Subsampling, 12);
    EXPECT_EQ(numbers.HammingR, 55.5);
    EXPECT_EQ(numbers.DefaultGamma, 0.45);
    EXPECT_EQ(numbers.mSensorWidth, 36.0);
    EXPECT_EQ(numbers.DefaultMTF, 30);
}

TEST(CalculationsEntry, FailureKeepsWhatWasReadBeforeItAndNothingAfter)
{
    // Both whole numbers are taken before any check; the real numbers only up to the failing one,
    // which holds what the parser made of its text.
    CalculationsNumbers numbers = Before();
    // "12abc" fails for the radius while the MTF's -1 is also out of range. The report names the
    // radius, so the radius is checked before the MTF.
    const auto error = ReadCalculationsTexts(CalculationsTexts{"10", "12abc", "2.0", "30", "-1"}, numbers);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, CalculationsField::Radius);
    EXPECT_EQ(numbers.Subsampling, 10);
    EXPECT_EQ(numbers.DefaultMTF, -1);
    EXPECT_EQ(numbers.HammingR, 12.0);
    EXPECT_EQ(numbers.DefaultGamma, Before().DefaultGamma);
    EXPECT_EQ(numbers.mSensorWidth, Before().mSensorWidth);
}

TEST(CalculationsEntry, FirstFailingFieldIsReported)
{
    CalculationsNumbers numbers = Before();
    // Every field is out of range here, and the scale is the one reported, so it is checked first.
    const auto error = ReadCalculationsTexts(CalculationsTexts{"3", "1", "9", "0", "-1"}, numbers);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, CalculationsField::Scale);
}

TEST(CalculationsEntry, WholeFieldWithoutANumberKeepsItsSetting)
{
    CalculationsNumbers numbers = Before();
    // Neither whole text holds a number, so neither setting is written, and the call still reports
    // a failure.
    ASSERT_TRUE(ReadCalculationsTexts(CalculationsTexts{"-", "40", "1", "23.2", ""}, numbers));
    EXPECT_EQ(numbers.Subsampling, Before().Subsampling);
    EXPECT_EQ(numbers.DefaultMTF, Before().DefaultMTF);
}

TEST(CalculationsEntry, NumbersAndMessagesUseTheDecimalPointInAnyLocale)
{
    testsupport::ScopedCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    CalculationsNumbers numbers = Before();
    // A parser that followed the comma locale would stop at the point, so reading 40.5 shows that
    // the point is honoured.
    ASSERT_FALSE(ReadCalculationsTexts(CalculationsTexts{"10", "40.5", "0.45", "23.2", "50"}, numbers));
    EXPECT_EQ(numbers.HammingR, 40.5);
    const auto error = ReadCalculationsTexts(CalculationsTexts{"10", "40", "0.1", "23.2", "50"}, numbers);
    ASSERT_TRUE(error);
    // The message must print 0.15 and 6.00 with points rather than commas.
    EXPECT_EQ(error->message, kGammaMessage);
}

} // namespace
