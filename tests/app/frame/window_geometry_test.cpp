// Where the main window opens: the stored size and position, unpacked from their 32-bit
// values and kept on the primary display, inside its work area.
#include "app/frame/window_geometry.h"

#include "app/settings_values_io.h"
#include "platform/settings_file.h"
#include "support/scoped_config_home.h"

#include <gtest/gtest.h>

namespace
{

const wxSize kDisplay(1920, 1080);
// The display less a panel of 40 pixels at its bottom.
const wxRect kWorkArea(0, 0, 1920, 1040);
// The display less panels of 30 pixels at its left and 40 at its top.
const wxRect kShiftedWorkArea(30, 40, 1890, 1040);

struct PairCase
{
    int first, second;
    int32_t packed; // first * 65536 + second, worked out by hand
};

const PairCase kPairs[] = {
    {500, 400, 32768400},
    {0, 0, 0},
    {1920, 1080, 125830200},
    {-10, 5, -655355},
};

WindowGeometry StoredGeometry(const std::vector<std::pair<const char*, int32_t>>& values,
                              const wxRect& work_area = kWorkArea)
{
    SettingsFile written;
    for (const auto& [name, value] : values)
        WriteRegLong(written, name, value);
    written.Flush();
    return ReadWindowGeometry(SettingsFile(), kDisplay, work_area);
}

} // namespace

TEST(WindowGeometry, PairsPackIntoOneValue)
{
    for (const PairCase& c : kPairs)
        EXPECT_EQ(PackWindowPair(c.first, c.second), c.packed) << c.first << ", " << c.second;
}

TEST(WindowGeometry, UnpackingTruncatesTowardZero)
{
    int first = 0, second = 0;
    UnpackWindowPair(32768400, first, second);
    EXPECT_EQ(first, 500);
    EXPECT_EQ(second, 400);
    // -655355 / 65536 = -9.99..., truncated to -9; the remainder -655355 + 9 * 65536 = -65531.
    UnpackWindowPair(-655355, first, second);
    EXPECT_EQ(first, -9);
    EXPECT_EQ(second, -65531);
}

TEST(WindowGeometry, APositionStaysOnThePrimaryDisplay)
{
    const struct
    {
        wxPoint stored, expected;
    } cases[] = {
        {{100, 200}, {100, 200}},
        {{3000, 200}, {0, 200}},  // beyond 2 * 1920 / 3 = 1280
        {{1280, 720}, {1280, 720}}, // exactly two thirds stays
        {{1281, 721}, {0, 0}},
        {{-9, -65531}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionOnDisplay(c.stored, kDisplay), c.expected) << c.stored.x << ", " << c.stored.y;
}

TEST(WindowGeometry, NothingStoredOpensAt500By400InTheCorner)
{
    testsupport::ScopedConfigHome home;
    const WindowGeometry geometry = ReadWindowGeometry(SettingsFile(), kDisplay, kWorkArea);
    EXPECT_EQ(geometry.size, wxSize(500, 400));
    EXPECT_EQ(geometry.position, wxPoint(0, 0));
    EXPECT_FALSE(geometry.maximised);
}

TEST(WindowGeometry, TheStoredValuesComeBack)
{
    testsupport::ScopedConfigHome home;
    const WindowGeometry geometry =
        StoredGeometry({{"Size", PackWindowPair(800, 600)}, {"Pos", PackWindowPair(30, 40)}, {"Max", 1}});
    EXPECT_EQ(geometry.size, wxSize(800, 600));
    EXPECT_EQ(geometry.position, wxPoint(30, 40));
    EXPECT_TRUE(geometry.maximised);
}

TEST(WindowGeometry, AStoredSizeTooSmallForTheWindowsContentGivesTheFirstStartsSize)
{
    testsupport::ScopedConfigHome home;
    const struct
    {
        int32_t stored;
        wxSize expected;
    } cases[] = {
        {PackWindowPair(0, 0), {500, 400}},
        {PackWindowPair(800, 0), {500, 400}},
        // -5 unpacks to 0 (-5 / 65536) and -5 (-5 % 65536).
        {-5, {500, 400}},
        // The strip of a window whose menu bar alone was left: 100 x 5 is stored as 6553605.
        {6553605, {500, 400}},
        {PackWindowPair(399, 600), {500, 400}},
        {PackWindowPair(800, 299), {500, 400}},
        {PackWindowPair(400, 300), {400, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredGeometry({{"Size", c.stored}}).size, c.expected) << c.stored;
}

TEST(WindowGeometry, AStoredSizeLargerThanTheWorkAreaIsMadeToFitIt)
{
    testsupport::ScopedConfigHome home;
    const struct
    {
        int32_t stored;
        wxSize expected;
    } cases[] = {
        {PackWindowPair(1920, 1040), {1920, 1040}},
        {PackWindowPair(1921, 600), {1920, 600}},
        {PackWindowPair(800, 1080), {800, 1040}},
        // 2^31 - 1 unpacks to 32767 x 65535.
        {2147483647, {1920, 1040}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredGeometry({{"Size", c.stored}}).size, c.expected) << c.stored;
}

TEST(WindowGeometry, TheWholeWindowStaysInsideTheWorkArea)
{
    testsupport::ScopedConfigHome home;
    const struct
    {
        const char* what;
        wxRect stored, expected;
    } cases[] = {
        {"inside", {100, 100, 800, 600}, {100, 100, 800, 600}},
        // 700 is within two thirds of 1080 (720); 1040 - 1040 leaves no room below 40.
        {"the full screen's size halfway down", {0, 700, 1920, 1080}, {30, 40, 1890, 1040}},
        // 30 + 1890 - 800 = 1120 and 40 + 1040 - 600 = 480.
        {"past the right and the bottom", {1200, 600, 800, 600}, {1120, 480, 800, 600}},
        {"under the panels", {0, 0, 800, 600}, {30, 40, 800, 600}},
        // 3000 is beyond two thirds of 1920 (1280), so 0, then the panel's 30.
        {"beyond the display", {3000, 200, 800, 600}, {30, 200, 800, 600}},
    };
    for (const auto& c : cases)
    {
        const WindowGeometry geometry = StoredGeometry({{"Size", PackWindowPair(c.stored.width, c.stored.height)},
                                                        {"Pos", PackWindowPair(c.stored.x, c.stored.y)}},
                                                       kShiftedWorkArea);
        EXPECT_EQ(wxRect(geometry.position, geometry.size), c.expected) << c.what;
    }
    // A work area the toolkit could not tell bounds nothing.
    EXPECT_EQ(WithinWorkArea(wxRect(900, 800, 1200, 600), wxRect()), wxRect(900, 800, 1200, 600));
}

TEST(WindowGeometry, ANegativePositionEndsAtTheCorner)
{
    testsupport::ScopedConfigHome home;
    EXPECT_EQ(StoredGeometry({{"Pos", PackWindowPair(-10, 5)}}).position, wxPoint(0, 0));
}

TEST(WindowGeometry, WritingStoresSizePositionAndState)
{
    testsupport::ScopedConfigHome home;
    SettingsFile file;
    WriteWindowGeometry(file, wxRect(30, 40, 800, 600), true);
    file.Flush();

    const SettingsFile read;
    int size = 0, pos = 0;
    bool max = false;
    ASSERT_TRUE(ReadRegInt(read, "Size", size));
    ASSERT_TRUE(ReadRegInt(read, "Pos", pos));
    ASSERT_TRUE(ReadRegBool(read, "Max", max));
    EXPECT_EQ(size, 800 * 65536 + 600);
    EXPECT_EQ(pos, 30 * 65536 + 40);
    EXPECT_TRUE(max);
}
