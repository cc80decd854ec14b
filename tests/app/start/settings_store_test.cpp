/*
 * Tests loading and saving of every program setting through the settings file. A first run with no
 * file keeps the defaults and writes nothing, and saved values come back on the next load. A
 * stored text is taken only when it parses as the setting's type and lies within the range that
 * the engine, dialog or slider accepts; otherwise the variable keeps what it had.
 */
#include "app/start/settings_store.h"

#include "platform/settings_file.h"
#include "settings_rows.h"
#include "support/scoped_config_home.h"

#include "dialogs/auto_roi_settings.h"
#include "dialogs/calculations_settings.h"
#include "document/image_document.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

class SettingsStoreTest : public ::testing::Test
{
protected:
    // The settings are process-wide static variables, so they are reset both before and after each
    // test. Otherwise a test that fails midway would leak its values into whichever test runs
    // next.
    void SetUp() override { RestoreDefaults(); }
    void TearDown() override { RestoreDefaults(); }

    // Writes raw text straight to the file, so tests can plant text that no typed writer would
    // produce.
    static void Store(const char* path, const char* text) { StoreText(path, text); }

    testsupport::ScopedConfigHome m_home;
};

TEST_F(SettingsStoreTest, FirstRunKeepsEveryDefaultAndWritesNothing)
{
    LoadSettings();
    for (const SettingRow& row : AllSettings())
        EXPECT_EQ(ValueOf(row), row.default_value) << row.path;
    // Loading without a file must not create one. UserFilePath is where SaveSettings would write.
    EXPECT_FALSE(std::filesystem::exists(SettingsFile::UserFilePath().utf8_string()));
    // settings_code was emptied in SetUp, so this text must come from LoadSettings building it
    // from the default values.
    EXPECT_EQ(CCalculationsSettings::settings_code, "10;L;Int;709;101;T;T;T;40.0;T");
}

TEST_F(SettingsStoreTest, EverySettingComesBackFromTheNextRun)
{
    for (const SettingRow& row : AllSettings())
        Assign(row, row.other_value);
    SaveSettings();
    for (const SettingRow& row : AllSettings())
        EXPECT_EQ(StoredText(row.path), row.other_text) << row.path;
    // Besides the rows, saving also writes a Build entry with this text.
    EXPECT_EQ(StoredText("Build"), "4936");

    // Resetting memory before loading proves that the values come from the file and not from what
    // Assign left behind.
    RestoreDefaults();
    LoadSettings();
    for (const SettingRow& row : AllSettings())
        EXPECT_EQ(ValueOf(row), row.other_value) << row.path;
    EXPECT_EQ(CCalculationsSettings::settings_code, "4;N;CH;601;11;F;F;F;23.5;F") << "texts follow the loaded values";
}

TEST_F(SettingsStoreTest, DefaultsAreStoredInTheirOwnForm)
{
    // Only defaults are saved here, each in its shortest %g form: for example, 40.0 is stored as
    // 40 and 2.0 as 2.
    SaveSettings();
    EXPECT_EQ(StoredText("Calculation/mSensorWidth"), "23.2");
    EXPECT_EQ(StoredText("Calculation/HammingR"), "40");
    EXPECT_EQ(StoredText("Calculation/LinearRegression"), "1");
    EXPECT_EQ(StoredText("Doc/m_cpp"), "0.1");
    EXPECT_EQ(StoredText("AutoROI/AngleTol"), "2");
}

// A stored value the engine cannot work with, outside the range the settings dialog (or the
// measurements pane's slider) accepts, or that is no value of the setting's type, leaves the
// default; the limits themselves and anything else are taken as stored.
struct StoredCase
{
    const char* path;
    const char* text;
    // When true, the loaded setting must equal the text parsed and converted to the setting's
    // type; when false, it must stay at its default.
    bool taken;
};

// gtest prints a parameter through PrintTo, so a failure names the case as path=text instead of
// raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.path << "=" << c.text; }

class StoredValueTest : public SettingsStoreTest, public ::testing::WithParamInterface<StoredCase>
{
};

TEST_P(StoredValueTest, IsTakenOnlyWhenReadable)
{
    const StoredCase c = GetParam();
    // Only one path is given text, and every other row must stay at its default, so a stored value
    // cannot spill into another setting.
    Store(c.path, c.text);
    LoadSettings();
    for (const SettingRow& row : AllSettings())
    {
        // The paths are compared as strings because row.path and c.path are separate pointers. For
        // a taken text, AsHeldBy rounds the parsed number to the row's type, so a float row such
        // as MaxDist at 1.5e-38 compares equal.
        if (row.path != std::string(c.path))
            EXPECT_EQ(ValueOf(row), row.default_value) << row.path;
        else if (c.taken)
            EXPECT_EQ(ValueOf(row), AsHeldBy(row, std::stod(c.text))) << row.path;
        else
            EXPECT_EQ(ValueOf(row), row.default_value) << row.path;
    }
}

// Each range is probed on both sides: values just outside the limits are rejected, and the limits
// themselves are accepted. For example, Subsampling rejects 0 and 101 but takes 1 and 100, and
// HammingR rejects 3.99 and 500.01 but takes 4 and 500. nan and the infinities are rejected
// wherever they are tried.
INSTANTIATE_TEST_SUITE_P(
    EngineLimits, StoredValueTest,
    ::testing::Values(StoredCase{"Calculation/Subsampling", "0", false},
                      StoredCase{"Calculation/Subsampling", "-4", false},
                      StoredCase{"Calculation/Subsampling", "101", false},
                      StoredCase{"Calculation/Subsampling", "1", true},
                      StoredCase{"Calculation/Subsampling", "100", true},
                      StoredCase{"Calculation/HammingR", "0", false},
                      StoredCase{"Calculation/HammingR", "-0", false},
                      StoredCase{"Calculation/HammingR", "-5", false},
                      StoredCase{"Calculation/HammingR", "0.5", false},
                      StoredCase{"Calculation/HammingR", "3.99", false},
                      StoredCase{"Calculation/HammingR", "4", true},
                      StoredCase{"Calculation/HammingR", "500", true},
                      StoredCase{"Calculation/HammingR", "500.01", false},
                      StoredCase{"Calculation/DefaultGamma", "0", false},
                      StoredCase{"Calculation/DefaultGamma", "-1", false},
                      StoredCase{"Calculation/DefaultGamma", "0.01", false},
                      StoredCase{"Calculation/DefaultGamma", "0.14", false},
                      StoredCase{"Calculation/DefaultGamma", "0.15", true},
                      StoredCase{"Calculation/DefaultGamma", "6", true},
                      StoredCase{"Calculation/DefaultGamma", "6.01", false},
                      StoredCase{"Calculation/DefaultGamma", "nan", false},
                      StoredCase{"Doc/m_cpp", "inf", false},
                      StoredCase{"Calculation/mSensorWidth", "-inf", false},
                      StoredCase{"Calculation/mSensorWidth", "-1", false},
                      StoredCase{"Calculation/mSensorWidth", "0", false},
                      StoredCase{"Calculation/mSensorWidth", "0.009", false},
                      StoredCase{"Calculation/mSensorWidth", "0.01", true},
                      StoredCase{"Calculation/mSensorWidth", "1000000", true},
                      StoredCase{"Calculation/mSensorWidth", "1000001", false},
                      StoredCase{"Calculation/DefaultDesharp", "1e6", false},
                      StoredCase{"Calculation/DefaultDesharp", "-0.35", false},
                      StoredCase{"Calculation/DefaultDesharp", "100.5", false},
                      StoredCase{"Calculation/DefaultDesharp", "0", true},
                      StoredCase{"Calculation/DefaultDesharp", "100", true},
                      StoredCase{"Calculation/DefaultMTF", "500", false},
                      StoredCase{"Calculation/DefaultMTF", "-1", false},
                      StoredCase{"Calculation/DefaultMTF", "101", false},
                      StoredCase{"Calculation/DefaultMTF", "0", true},
                      StoredCase{"Calculation/DefaultMTF", "100", true},
                      // The measurements pane's sliders: levels 0 to 100 and 0 to 50 per cent,
                      // frequencies 0 to 1 cycle per pixel.
                      StoredCase{"Doc/m_level", "-7", false},
                      StoredCase{"Doc/m_level", "101", false},
                      StoredCase{"Doc/m_level", "0", true},
                      StoredCase{"Doc/m_level", "100", true},
                      StoredCase{"Doc/m_rise", "-2147483648", false},
                      StoredCase{"Doc/m_rise", "-1", false},
                      StoredCase{"Doc/m_rise", "51", false},
                      StoredCase{"Doc/m_rise", "0", true},
                      StoredCase{"Doc/m_rise", "50", true},
                      StoredCase{"Doc/m_cpp", "-0.01", false},
                      StoredCase{"Doc/m_cpp", "1.01", false},
                      StoredCase{"Doc/m_cpp", "nan", false},
                      StoredCase{"Doc/m_cpp", "0", true},
                      StoredCase{"Doc/m_cpp", "1", true}));

// These texts are not values of the setting's type. 2147483648 and -2147483649 overflow int32_t,
// while 2147483647 and -2147483648 fit. 12.5 is not an integer. 1e39 exceeds a float, and 1e-39
// lies below the smallest normal float, while 1.5e-38 does not. 1e999 overflows even a double, and
// trailing words and a decimal comma fail.
INSTANTIATE_TEST_SUITE_P(
    WrongType, StoredValueTest,
    ::testing::Values(StoredCase{"Calculation/Interpolation", "2147483648", false},
                      StoredCase{"Calculation/Interpolation", "2147483647", true},
                      StoredCase{"Calculation/Initial_W", "-2147483649", false},
                      StoredCase{"Calculation/Initial_W", "-2147483648", true},
                      StoredCase{"Calculation/DefaultMTF", "12.5", false},
                      StoredCase{"AutoROI/EdgeOrient", "abc", false},
                      StoredCase{"AutoROI/EdgeOrient", "", false},
                      StoredCase{"AutoROI/AngleTol", "1e39", false},
                      StoredCase{"AutoROI/MaxDist", "1e-39", false},
                      StoredCase{"AutoROI/MaxDist", "1.5e-38", true},
                      StoredCase{"CBSet/angle", "1e999", false},
                      StoredCase{"CBSet/angle", "12 degrees", false},
                      StoredCase{"Calculation/HammingR", "4,5", false}));

// Booleans are read as integers: any nonzero integer reads as true. Words and "1.0" are not
// integers, so their read fails and the flag keeps the false value set before the load.
TEST_F(SettingsStoreTest, AnyNonZeroNumberReadsTrue)
{
    for (const char* text : {"7", "-1", "1"})
    {
        // Reset on each pass, because the previous pass's load left the flag true.
        CImageDocument::m_use_mean_data = false;
        Store("Doc/m_use_mean_data", text);
        LoadSettings();
        EXPECT_TRUE(CImageDocument::m_use_mean_data) << text;
    }
    for (const char* text : {"yes", "true", "1.0"})
    {
        CImageDocument::m_use_mean_data = false;
        Store("Doc/m_use_mean_data", text);
        LoadSettings();
        EXPECT_FALSE(CImageDocument::m_use_mean_data) << text << " is no number";
    }
}

TEST_F(SettingsStoreTest, AnUnreadableValueLeavesThePreviousValueNotTheDefault)
{
    // 3 is neither the default 15 nor anything that "x" could yield, so keeping it shows that a
    // failed read leaves the variable alone rather than resetting it.
    CAutoROISettings::EdgeOrient = 3;
    Store("AutoROI/EdgeOrient", "x");
    LoadSettings();
    EXPECT_EQ(CAutoROISettings::EdgeOrient, 3);
}

} // namespace
