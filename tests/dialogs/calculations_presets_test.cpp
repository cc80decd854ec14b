/*
 * Applies the two calculation presets to the global CCalculationsSettingsValues and checks which
 * settings each one writes and which it leaves alone. It also checks SettingsBackup, which the
 * fixture uses to put every setting back after each test. SetUp moves all fifteen settings away
 * from both presets. A value a preset writes therefore shows up as changed, and one it skips keeps
 * its SetUp value.
 */
#include "dialogs/calculations_presets.h"
#include "settings/calculations_settings_values.h"
#include "dialogs/settings_backup.h"

#include <gtest/gtest.h>

namespace
{

class CalculationsPresets : public ::testing::Test
{
protected:
    // Every setting a preset may touch, plus those it must leave.
    SettingsBackup m_backup{CCalculationsSettingsValues::Subsampling,     CCalculationsSettingsValues::Interpolation,
                            CCalculationsSettingsValues::EdgeDetection,   CCalculationsSettingsValues::ColorConversion,
                            CCalculationsSettingsValues::DifferenceSheme, CCalculationsSettingsValues::LinearRegression,
                            CCalculationsSettingsValues::LSFMaxAlign,     CCalculationsSettingsValues::HammingOn,
                            CCalculationsSettingsValues::HammingR,        CCalculationsSettingsValues::DFTCorrection,
                            CCalculationsSettingsValues::DefaultGamma,    CCalculationsSettingsValues::mSensorWidth,
                            CCalculationsSettingsValues::DefaultMTF,      CCalculationsSettingsValues::DefaultDesharp,
                            CCalculationsSettingsValues::mUseEXIFData};

    // The member m_backup is built before SetUp runs, so it holds the values from before the test,
    // and TearDown restores those.
    void SetUp() override
    {
        // Far from both presets.
        CCalculationsSettingsValues::Subsampling = 17;
        CCalculationsSettingsValues::Interpolation = 5;
        CCalculationsSettingsValues::EdgeDetection = 0;
        CCalculationsSettingsValues::ColorConversion = 0;
        CCalculationsSettingsValues::DifferenceSheme = 0;
        CCalculationsSettingsValues::LinearRegression = false;
        CCalculationsSettingsValues::LSFMaxAlign = false;
        CCalculationsSettingsValues::HammingOn = false;
        CCalculationsSettingsValues::HammingR = 99.0;
        CCalculationsSettingsValues::DFTCorrection = false;
        CCalculationsSettingsValues::DefaultGamma = 0.45;
        CCalculationsSettingsValues::mSensorWidth = 36.0;
        CCalculationsSettingsValues::DefaultMTF = 30;
        CCalculationsSettingsValues::DefaultDesharp = 0.5;
        CCalculationsSettingsValues::mUseEXIFData = false;
    }
    void TearDown() override { m_backup.Restore(); }

    // Gamma, sensor width, default MTF, desharp and the EXIF switch lie outside every preset and
    // must keep SetUp's values.
    void ExpectUntouched()
    {
        EXPECT_EQ(CCalculationsSettingsValues::DefaultGamma, 0.45);
        EXPECT_EQ(CCalculationsSettingsValues::mSensorWidth, 36.0);
        EXPECT_EQ(CCalculationsSettingsValues::DefaultMTF, 30);
        EXPECT_EQ(CCalculationsSettingsValues::DefaultDesharp, 0.5);
        EXPECT_FALSE(CCalculationsSettingsValues::mUseEXIFData);
    }

    // Both presets share these values; they differ only in subsampling, interpolation, edge
    // detection and radius decimals.
    void ExpectCommon()
    {
        EXPECT_EQ(CCalculationsSettingsValues::ColorConversion, 1);
        EXPECT_EQ(CCalculationsSettingsValues::DifferenceSheme, 1);
        EXPECT_TRUE(CCalculationsSettingsValues::LinearRegression);
        EXPECT_TRUE(CCalculationsSettingsValues::LSFMaxAlign);
        EXPECT_TRUE(CCalculationsSettingsValues::HammingOn);
        EXPECT_EQ(CCalculationsSettingsValues::HammingR, 40.0);
        EXPECT_TRUE(CCalculationsSettingsValues::DFTCorrection);
    }
};

TEST_F(CalculationsPresets, DefaultIsTheProgramsDefaultMethod)
{
    ApplyCalculationsPreset(kDefaultCalculations);
    EXPECT_EQ(CCalculationsSettingsValues::Subsampling, 10);
    EXPECT_EQ(CCalculationsSettingsValues::Interpolation, 0);
    EXPECT_EQ(CCalculationsSettingsValues::EdgeDetection, 1);
    ExpectCommon();
    ExpectUntouched();
    // The settings dialog test expects the radius text "40.00", with two decimals, after this
    // preset.
    EXPECT_EQ(kDefaultCalculations.radius_decimals, 2);
}

TEST_F(CalculationsPresets, ISO12233BinsFourTimesWithACentroidEdge)
{
    ApplyCalculationsPreset(kISO12233Calculations);
    EXPECT_EQ(CCalculationsSettingsValues::Subsampling, 4);
    EXPECT_EQ(CCalculationsSettingsValues::Interpolation, 1);
    EXPECT_EQ(CCalculationsSettingsValues::EdgeDetection, 2);
    ExpectCommon();
    ExpectUntouched();
    // One decimal, matching the "40.0" the settings dialog test expects after this preset.
    EXPECT_EQ(kISO12233Calculations.radius_decimals, 1);
}

TEST(SettingsBackup, RestoresEveryValueTakenAndNothingElse)
{
    int a = 1;
    double b = 2.5;
    bool c = true;
    int untouched = 4;
    // The backup is const, yet Restore still writes through the references it took, and those can
    // be an int, a double and a bool alike.
    const SettingsBackup backup(a, b, c);
    a = 10, b = -1.0, c = false, untouched = 40;
    backup.Restore();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2.5);
    EXPECT_TRUE(c);
    // A variable never handed to the backup keeps its new value.
    EXPECT_EQ(untouched, 40);
}

} // namespace
