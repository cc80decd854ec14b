/*
 * Tests the typed settings readers and writers against the settings file. The tests check the
 * exact text that each type is written as and that each read returns the written value. They also
 * check that missing, malformed or out-of-range text fails without touching the variable, and that
 * a write fails when it cannot reach the file.
 */
#include "app/settings_values_io.h"

#include "platform/settings_file.h"
#include "settings_rows.h"
#include "support/scoped_config_home.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class SettingsValuesTest : public ::testing::Test
{
protected:
    testsupport::ScopedConfigHome m_home;
};

// Doubles are stored as C's "%g" gives them: six significant digits, "." as the point,
// an exponent of at least two digits outside 1e-5 .. 1e6.
TEST_F(SettingsValuesTest, DoublesAreStoredAsPrintfG)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{23.2, "23.2"},     {40.0, "40"},           {0.1, "0.1"},
                 {-0.35, "-0.35"},   {1e-7, "1e-07"},        {1234567.0, "1.23457e+06"},
                 {0.0001, "0.0001"}, {2.0 / 3.0, "0.666667"}};
    // Every case writes to the same path, so a stale earlier value cannot pass. For example, 2/3
    // must come back rounded at the sixth significant digit as 0.666667.
    for (const auto& c : cases)
    {
        EXPECT_TRUE(WriteRegDouble("Test/d", c.value));
        EXPECT_EQ(StoredText("Test/d"), c.text);
    }
}

TEST_F(SettingsValuesTest, EachTypeComesBackAsWritten)
{
    // -2147483647 - 1 spells the lowest int32_t without the literal 2147483648, which does not fit
    // an int before it is negated.
    WriteRegLong("Test/long", -2147483647 - 1);
    WriteRegBool("Test/yes", true);
    WriteRegBool("Test/no", false);
    WriteRegDouble("Test/double", 23.2);
    // 2.1f is 2.0999999046...; six digits of it read back as the same float.
    WriteRegFloat("Test/float", 2.1f);
    EXPECT_EQ(StoredText("Test/long"), "-2147483648");
    EXPECT_EQ(StoredText("Test/yes"), "1");
    EXPECT_EQ(StoredText("Test/no"), "0");
    EXPECT_EQ(StoredText("Test/float"), "2.1");

    int as_int = 0;
    int32_t as_long = 0;
    bool yes = false, no = true;
    double d = 0;
    float f = 0;
    // The text written as a long also reads into a plain int.
    EXPECT_TRUE(ReadRegInt("Test/long", as_int));
    EXPECT_TRUE(ReadRegLong("Test/long", as_long));
    EXPECT_TRUE(ReadRegBool("Test/yes", yes));
    EXPECT_TRUE(ReadRegBool("Test/no", no));
    EXPECT_TRUE(ReadRegDouble("Test/double", d));
    EXPECT_TRUE(ReadRegFloat("Test/float", f));
    EXPECT_EQ(as_int, -2147483647 - 1);
    EXPECT_EQ(as_long, -2147483647 - 1);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_EQ(d, 23.2);
    // Exact float equality holds because the six-digit text "2.1" parses back to the nearest
    // float, which is 2.1f itself.
    EXPECT_EQ(f, 2.1f);
}

// Every typed read of path fails and leaves its variable as it was.
void ExpectUnreadable(const char* path)
{
    // None of these starting values can come from the texts used, so an unchanged value shows that
    // the failed read wrote nothing.
    int32_t number = 17;
    bool flag = true;
    double d = 1.5;
    float f = 2.5f;
    EXPECT_FALSE(ReadRegLong(path, number));
    EXPECT_FALSE(ReadRegBool(path, flag));
    EXPECT_FALSE(ReadRegDouble(path, d));
    EXPECT_FALSE(ReadRegFloat(path, f));
    EXPECT_EQ(number, 17);
    EXPECT_TRUE(flag);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(f, 2.5f);
}

TEST_F(SettingsValuesTest, AMissingOrUnreadableValueLeavesTheVariable)
{
    ExpectUnreadable("Test/missing");
    // "12x" has a numeric prefix, so a reader that stopped at the first non-digit would accept 12.
    // All four reads must reject it instead.
    StoreText("Test/text", "12x");
    ExpectUnreadable("Test/text");

    // Beyond a float, though a fine double.
    StoreText("Test/big", "3.5e38");
    float f = 2.5f;
    double d = 0;
    // 3.5e38 is above the largest float (about 3.4e38) but well within double range.
    EXPECT_FALSE(ReadRegFloat("Test/big", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(ReadRegDouble("Test/big", d));
    EXPECT_EQ(d, 3.5e38);
}

TEST_F(SettingsValuesTest, AWriteThatCannotReachTheFileFails)
{
    testsupport::ScratchFolder scratch;
    testsupport::WriteBytes(scratch.Path("plain-file"), "");
    // Pointing the configuration home at a regular file means no settings file can be created
    // beneath it, so both writes must return false.
    setenv("XDG_CONFIG_HOME", scratch.Path("plain-file").c_str(), 1);
    EXPECT_FALSE(WriteRegLong("Test/long", 1));
    EXPECT_FALSE(WriteRegDouble("Test/double", 1.0));
}

} // namespace
