#include "dialogs/calculations_presets.h"
#include "dialogs/calculations_settings.h"
#include "dialogs/settings_backup.h"

#include <gtest/gtest.h>

namespace
{

class CalculationsPresets : public ::testing::Test
{
protected:
    // Every setting a preset may touch, plus those it must leave.
    SettingsBackup m_backup{CCalculationsSettings::Subsampling,     CCalculationsSettings::Interpolation,
                            CCalculationsSettings::EdgeDetection,   CCalculationsSettings::ColorConversion,
                            CCalculationsSettings::DifferenceSheme, CCalculationsSettings::LinearRegression,
                            CCalculationsSettings::LSFMaxAlign,     CCalculationsSettings::HammingOn,
                            CCalculationsSettings::HammingR,        CCalculationsSettings::DFTCorrection,
                            CCalculationsSettings::DefaultGamma,    CCalculationsSettings::mSensorWidth,
                            CCalculationsSettings::DefaultMTF,      CCalculationsSettings::DefaultDesharp,
                            CCalculationsSettings::mUseEXIFData};

    void SetUp() override
    {
        // Far from both presets.
        CCalculationsSettings::Subsampling = 17;
        CCalculationsSettings::Interpolation = 5;
        CCalculationsSettings::EdgeDetection = 0;
        CCalculationsSettings::ColorConversion = 0;
        CCalculationsSettings::DifferenceSheme = 0;
        CCalculationsSettings::LinearRegression = false;
        CCalculationsSettings::LSFMaxAlign = false;
        CCalculationsSettings::HammingOn = false;
        CCalculationsSettings::HammingR = 99.0;
        CCalculationsSettings::DFTCorrection = false;
        CCalculationsSettings::DefaultGamma = 0.45;
        CCalculationsSettings::mSensorWidth = 36.0;
        CCalculationsSettings::DefaultMTF = 30;
        CCalculationsSettings::DefaultDesharp = 0.5;
        CCalculationsSettings::mUseEXIFData = false;
    }
    void TearDown() override { m_backup.Restore(); }

    void ExpectUntouched()
    {
        EXPECT_EQ(CCalculationsSettings::DefaultGamma, 0.45);
        EXPECT_EQ(CCalculationsSettings::mSensorWidth, 36.0);
        EXPECT_EQ(CCalculationsSettings::DefaultMTF, 30);
        EXPECT_EQ(CCalculationsSettings::DefaultDesharp, 0.5);
        EXPECT_FALSE(CCalculationsSettings::mUseEXIFData);
    }

    void ExpectCommon()
    {
        EXPECT_EQ(CCalculationsSettings::ColorConversion, 1);
        EXPECT_EQ(CCalculationsSettings::DifferenceSheme, 1);
        EXPECT_TRUE(CCalculationsSettings::LinearRegression);
        EXPECT_TRUE(CCalculationsSettings::LSFMaxAlign);
        EXPECT_TRUE(CCalculationsSettings::HammingOn);
        EXPECT_EQ(CCalculationsSettings::HammingR, 40.0);
        EXPECT_TRUE(CCalculationsSettings::DFTCorrection);
    }
};

TEST_F(CalculationsPresets, DefaultIsTheProgramsDefaultMethod)
{
    ApplyCalculationsPreset(kDefaultCalculations);
    EXPECT_EQ(CCalculationsSettings::Subsampling, 10);
    EXPECT_EQ(CCalculationsSettings::Interpolation, 0);
    EXPECT_EQ(CCalculationsSettings::EdgeDetection, 1);
    ExpectCommon();
    ExpectUntouched();
    EXPECT_STREQ(kDefaultCalculations.field_format, "%.2f");
}

TEST_F(CalculationsPresets, ISO12233BinsFourTimesWithACentroidEdge)
{
    ApplyCalculationsPreset(kISO12233Calculations);
    EXPECT_EQ(CCalculationsSettings::Subsampling, 4);
    EXPECT_EQ(CCalculationsSettings::Interpolation, 1);
    EXPECT_EQ(CCalculationsSettings::EdgeDetection, 2);
    ExpectCommon();
    ExpectUntouched();
    EXPECT_STREQ(kISO12233Calculations.field_format, "%.1f");
}

TEST(SettingsBackup, RestoresEveryValueTakenAndNothingElse)
{
    int a = 1;
    double b = 2.5;
    bool c = true;
    int untouched = 4;
    const SettingsBackup backup(a, b, c);
    a = 10, b = -1.0, c = false, untouched = 40;
    backup.Restore();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2.5);
    EXPECT_TRUE(c);
    EXPECT_EQ(untouched, 40);
}

} // namespace
