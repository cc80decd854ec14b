#include "app/files/old_workspace_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>

namespace
{

struct CornerCase
{
    double corners[4];
    std::optional<wxRect> rect;
};

// Each coordinate truncated toward zero; the rectangle runs from the smaller to the larger one
// of each pair and includes both, so its width is their difference plus one.
TEST(OldWorkspaceRect, SpansBothCornersInEitherOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CornerCase cases[] = {
        {{100.9, 50.2, 20.5, 10.0}, wxRect(20, 10, 81, 41)}, // 100 - 20 + 1, 50 - 10 + 1
        {{20.5, 10.0, 100.9, 50.2}, wxRect(20, 10, 81, 41)},
        {{-0.9, -0.5, 0.9, 0.5}, wxRect(0, 0, 1, 1)},        // all four truncate to 0
        {{-5.5, 3.0, 2.0, 3.0}, wxRect(-5, 3, 8, 1)},        // -5 .. 2
        {{0, 0, 2147483646.0, 0}, wxRect(0, 0, 2147483647, 1)},
        {{-2147483648.0, 0, -2147483647.0, 0}, wxRect(INT_MIN, 0, 2, 1)},
        {{-2147483649.0, 0, -2147483648.0, 0}, std::nullopt}, // left beyond the int range
        {{-2147483648.0, 0, 0, 0}, std::nullopt},             // 2^31 + 1 columns
        {{-2147483648.0, 0, 2147483647.0, 0}, std::nullopt}, // 2^32 columns
        {{0, 0, 2147483647.0, 0}, std::nullopt},             // 2^31 columns
        {{0, 0, 3e9, 0}, std::nullopt},
        {{nan, 0, 10, 10}, std::nullopt},
        {{0, nan, 10, 10}, std::nullopt},
        {{0, 0, inf, 10}, std::nullopt},
        {{0, 0, 10, -inf}, std::nullopt},
        {{0, 0, 10, 1e300}, std::nullopt},
    };
    for (const CornerCase& c : cases)
    {
        const std::optional<wxRect> rect = OldWorkspaceRect(c.corners);
        EXPECT_EQ(rect, c.rect) << c.corners[0] << ", " << c.corners[1] << ", " << c.corners[2] << ", "
                                << c.corners[3];
    }
}

TEST(OldWorkspacePathText, BytesTheCharacterSetCannotConvertAreLatin1)
{
    EXPECT_EQ(OldWorkspacePathText("C:\\charts\\a.jpg"), "C:\\charts\\a.jpg");
    EXPECT_EQ(OldWorkspacePathText(""), "");
    // Not valid in the test's C locale (nor in UTF-8): taken byte by byte.
    EXPECT_EQ(OldWorkspacePathText("Kanten-\xE4.jpg"), wxString::FromUTF8("Kanten-\xC3\xA4.jpg"));
}

} // namespace
