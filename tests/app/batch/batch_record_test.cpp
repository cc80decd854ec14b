#include "app/batch/batch_record.h"

#include "engine/chromatic_data.h"
#include "engine/edge_global_data.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

BatchRequest Request(BatchCommand command, double number, const char* channels)
{
    BatchRequest request;
    request.command = command;
    request.number = number;
    request.channels = channels;
    return request;
}

// The line's start, before the luminance value, which depends on the weights in force.
std::string Start(const std::string& line, const std::string& expected_start)
{
    return line.substr(0, expected_start.size());
}

// Five MTF bins with hand-picked values: red falls by 0.2 per bin, green by 0.1, blue stays
// at 1.
class BatchResultLineTest : public ::testing::Test
{
protected:
    BatchResultLineTest() : m_curves(5, -20, 20)
    {
        for (unsigned i = 0; i < 5; ++i)
            m_curves.m_mtf[i] = RGBTriple{1.0 - 0.2 * i, 1.0 - 0.1 * i, 1.0};
        m_edge.m_angle = 4.2104f;
    }
    ~BatchResultLineTest() override { CChromaticData::FreeDFTTables(); }

    CChromaticData m_curves;
    EdgeGlobalData m_edge{};
};

TEST(BatchRecordTest, LevelAndFrequencyTexts)
{
    // level: "%.1f", then one trailing "0" and then a trailing "." go.
    const std::pair<double, const char*> levels[] = {{50, "50"}, {12.5, "12.5"}, {100, "100"}, {33.33, "33.3"},
                                                     {0, "0"},   {10, "10"},     {0.04, "0"}};
    for (const auto& [level, text] : levels)
        EXPECT_EQ(LevelText(level), text) << level;
    // frequency: "%.3f", then up to two trailing "0"s go.
    const std::pair<double, const char*> frequencies[] = {
        {0.25, "0.25"}, {0.2, "0.2"}, {1, "1.0"}, {0, "0.0"}, {0.125, "0.125"}, {2, "2.0"}, {0.5004, "0.5"}};
    for (const auto& [frequency, text] : frequencies)
        EXPECT_EQ(FrequencyText(frequency), text) << frequency;
}

TEST(BatchRecordTest, NumbersAreWrittenTheCWayInAnyLocale)
{
    testsupport::ScopedCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    EXPECT_EQ(LevelText(12.5), "12.5");
    EXPECT_EQ(FrequencyText(0.25), "0.25");
    EdgeGlobalData edge{};
    edge.m_vertical_edge = true;
    EXPECT_EQ(BatchOrientationText(edge), "Orientation: hor; ");
}

TEST(BatchRecordTest, HeaderNamesTheFileWithoutItsFolder)
{
    BatchRequest request;
    request.image_path = wxString::FromUTF8("/some/where/kanté chart.jpg");
    request.left = 100;
    request.top = 200;
    request.right = 163;
    request.bottom = -263;
    EXPECT_EQ(BatchHeaderText(request), "File kant\xc3\xa9 chart.jpg(ROI = [100 200 163 -263]): ");
}

TEST(BatchRecordTest, OrientationNamesTheMeasuredDirection)
{
    EdgeGlobalData edge{};
    edge.m_vertical_edge = true;
    EXPECT_EQ(BatchOrientationText(edge), "Orientation: hor; ");
    edge.m_vertical_edge = false;
    EXPECT_EQ(BatchOrientationText(edge), "Orientation: vert; ");
}

TEST(BatchRecordTest, CurveHeadings)
{
    EXPECT_EQ(BatchCurveHeading(BatchCommand::MTFAll), "\r\n MTF data: \r\n");
    EXPECT_EQ(BatchCurveHeading(BatchCommand::LSFAll), "\r\n LSF data: \r\n");
    EXPECT_EQ(BatchCurveHeading(BatchCommand::ESFAll), "\r\n ESF data: \r\n");
}

TEST_F(BatchResultLineTest, LevelLinesGiveTheCrossingFrequencies)
{
    // Red crosses 0.5 between bins 2 (0.6) and 3 (0.4): bin 2.5, 2.5 / 5 = 0.5 cycles per pixel.
    EXPECT_EQ(BatchResultLine(Request(BatchCommand::MTF, 50, "r"), m_curves, m_edge),
              "Angle: 4.210; MTF50(r) = 0.500\r\n");
    // Green crosses 0.7 between bins 3 (0.7, not below) and 4 (0.6): bin 3, 0.6.
    EXPECT_EQ(BatchResultLine(Request(BatchCommand::MTF, 70, "g"), m_curves, m_edge),
              "Angle: 4.210; MTF70(g) = 0.600\r\n");
    // Red crosses 0.9 between bins 0 (1.0) and 1 (0.8): bin 0.5, 0.1 cycles per pixel; green
    // between 1 (0.9, not below) and 2 (0.8): bin 1, 0.2; blue never falls, and the line
    // through its two equal last bins meets the level nowhere: no value.
    const std::string expected = "Angle: 4.210; MTF90(r,g,b,y) = (0.100, 0.200, N/A, ";
    EXPECT_EQ(Start(BatchResultLine(Request(BatchCommand::MTF50, 90, "rgby"), m_curves, m_edge), expected), expected);
    EXPECT_EQ(BatchResultLine(Request(BatchCommand::MTF, 90, "b"), m_curves, m_edge),
              "Angle: 4.210; MTF90(b) = N/A\r\n");
}

TEST_F(BatchResultLineTest, FrequencyLinesReadTheBinOnTheScaleNMinusOne)
{
    // 0.5 x (5 - 1) = bin 2: red 0.6, green 0.8, blue 1, in per cent.
    EXPECT_EQ(BatchResultLine(Request(BatchCommand::MTFF, 0.5, "r"), m_curves, m_edge),
              "Angle: 4.210; MTF at 0.5(r) = 60.000\r\n");
    EXPECT_EQ(BatchResultLine(Request(BatchCommand::MTFF, 0.5, "g"), m_curves, m_edge),
              "Angle: 4.210; MTF at 0.5(g) = 80.000\r\n");
    EXPECT_EQ(BatchResultLine(Request(BatchCommand::MTFF, 0.5, "b"), m_curves, m_edge),
              "Angle: 4.210; MTF at 0.5(b) = 100.000\r\n");
    // 0.3 x 4 = 1.2, truncated to bin 1.
    const std::string expected = "Angle: 4.210; MTF at 0.3(r,g,b,y) = (80.000, 90.000, 100.000, ";
    EXPECT_EQ(Start(BatchResultLine(Request(BatchCommand::MTFF, 0.3, "rgby"), m_curves, m_edge), expected), expected);
}

TEST_F(BatchResultLineTest, FrequenciesOutsideTheCurveReadItsLastBin)
{
    // A bin beyond the last or below the first, and a frequency that is no bin at all: the
    // last bin (red 0.2). -0.5 x 4 = bin -2.
    const double inf = std::numeric_limits<double>::infinity();
    for (double outside : {1.0, 2.0, 1e300, inf, -0.5, -1e300, -inf, std::nan("")})
        EXPECT_NE(BatchResultLine(Request(BatchCommand::MTFF, outside, "r"), m_curves, m_edge).find("= 20.000\r\n"),
                  std::string::npos)
            << outside;
    // -0.2 x 4 = -0.8, truncated to bin 0 (red 1), which is no negative index.
    EXPECT_EQ(BatchResultLine(Request(BatchCommand::MTFF, -0.2, "r"), m_curves, m_edge),
              "Angle: 4.210; MTF at -0.2(r) = 100.000\r\n");
}

} // namespace
