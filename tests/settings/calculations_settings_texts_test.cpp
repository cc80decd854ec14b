/*
 * Checks the three settings texts built by UpdateSettingsTexts: the short code, the one-line
 * summary and the multi-line block. The checks cover defaults, every other choice, a decimal-comma
 * locale, and each edge method and colour weight. The fixture sets every setting the texts read to
 * its default for the test and restores the old value afterwards. The texts are static members, so
 * each test must call UpdateSettingsTexts after setting values and before reading them.
 */
#include "settings/calculations_settings_values.h"

#include "support/comma_locale.h"
#include "support/scoped_value.h"

#include <gtest/gtest.h>

namespace
{

using C = CCalculationsSettingsValues;
using testsupport::ScopedValue;

// Every setting the texts show, at its default while a test runs and as it was afterwards.
class SettingsTextsTest : public ::testing::Test
{
protected:
    // Each ScopedValue sets its static member to the given value now and puts the earlier value
    // back when the fixture is destroyed. Settings changed inside a test therefore do not reach
    // other tests.
    ScopedValue<int> m_subsampling{C::Subsampling, 10};
    ScopedValue<int32_t> m_interpolation{C::Interpolation, 0};
    ScopedValue<int32_t> m_edge_detection{C::EdgeDetection, 1};
    ScopedValue<int32_t> m_color_conversion{C::ColorConversion, 1};
    ScopedValue<int32_t> m_difference{C::DifferenceSheme, 1};
    ScopedValue<bool> m_linear_regression{C::LinearRegression, true};
    ScopedValue<bool> m_lsf_max_align{C::LSFMaxAlign, true};
    ScopedValue<bool> m_hamming_on{C::HammingOn, true};
    ScopedValue<double> m_hamming_r{C::HammingR, 40.0};
    ScopedValue<bool> m_dft_correction{C::DFTCorrection, true};
    ScopedValue<double> m_gamma{C::DefaultGamma, 1.0};
    // The three outputs are cleared as well, so a text left over from another test cannot pass for
    // a fresh one.
    ScopedValue<wxString> m_code{C::settings_code, wxString()};
    ScopedValue<wxString> m_summary{C::settings_summary, wxString()};
    ScopedValue<wxString> m_block{C::settings_block, wxString()};
};

TEST_F(SettingsTextsTest, DefaultsGiveTheDefaultTexts)
{
    C::UpdateSettingsTexts();
    // Code fields in order: subsampling, interpolation, edge method, colour weights, difference
    // scheme, then the T/F flags and Hamming R between them, ending with DFT correction.
    EXPECT_EQ(C::settings_code, "10;L;Int;709;101;T;T;T;40.0;T");
    // The summary prints gamma with "%.2g", so 1.0 shows as "1"; the block uses "%.2f" and shows
    // "1.00".
    EXPECT_EQ(C::settings_summary,
              "Sampling:10; Int:L; Edge:Int; BT.709; DT101; LR:T; Align:T; Hamm:T; HR:40.0; DTF corr:T; gamma:1");
    EXPECT_EQ(C::settings_block, "Settings:\r\n Subsampling: 10\r\n Interpolation: Linear\r\n"
                                 " Edge detection: Intensity\r\n Color conversion: BT.709\r\n"
                                 " Difference sheme: DT101\r\n Linear regression: On\r\n LSF align :On\r\n"
                                 " Hamming window: On\r\n Hamming R: 40.0\r\n DFTcorrection: On\r\n Gamma: 1.00");
}

TEST_F(SettingsTextsTest, EveryOtherChoiceShows)
{
    // Every field is moved off its default, so each one's other spelling shows: interpolation 5
    // gives N, difference scheme 0 gives 11, and each flag gives F or Off.
    C::Subsampling = 4;
    C::Interpolation = 5;
    C::EdgeDetection = 0;
    C::ColorConversion = 0;
    C::DifferenceSheme = 0;
    C::LinearRegression = false;
    C::LSFMaxAlign = false;
    C::HammingOn = false;
    C::HammingR = 12.25; // "%.1f": 12.2 (12.25 is exact, ties to even)
    C::DFTCorrection = false;
    C::DefaultGamma = 2.345; // "%.2g": 2.3, "%.2f": 2.35 (2.345 is stored as 2.34500000000000019...)
    C::UpdateSettingsTexts();
    EXPECT_EQ(C::settings_code, "4;N;C;601;11;F;F;F;12.2;F");
    EXPECT_EQ(C::settings_summary,
              "Sampling:4; Int:N; Edge:C; BT.601; DT11; LR:F; Align:F; Hamm:F; HR:12.2; DTF corr:F; gamma:2.3");
    EXPECT_EQ(C::settings_block, "Settings:\r\n Subsampling: 4\r\n Nearest neighbor\r\n"
                                 " Edge detection: Centroid\r\n Color conversion: BT.601\r\n"
                                 " Difference sheme: DT11\r\n Linear regression: Off\r\n LSF align :Off\r\n"
                                 " Hamming window: Off\r\n Hamming R: 12.2\r\n DFTcorrection: Off\r\n Gamma: 2.35");
}

// A GUI locale with a decimal comma must not turn "40.0" into "40,0": the texts are written
// the C way, like every number the program writes.
TEST_F(SettingsTextsTest, NumbersAreWrittenTheCWayInAnyLocale)
{
    const testsupport::ScopedCommaLocale german;
    // Without such a locale the test can prove nothing, so it is skipped rather than passed.
    if (!german.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    C::DefaultGamma = 2.345;
    C::UpdateSettingsTexts();
    // A comma in the code would turn "40.0" into "40,0" and also clash with nothing less than the
    // field separator here, so the whole code string is compared.
    EXPECT_EQ(C::settings_code, "10;L;Int;709;101;T;T;T;40.0;T");
    EXPECT_NE(C::settings_summary.Find("HR:40.0; DTF corr:T; gamma:2.3"), wxNOT_FOUND) << C::settings_summary;
    EXPECT_NE(C::settings_block.Find("Hamming R: 40.0\r\n DFTcorrection: On\r\n Gamma: 2.35"), wxNOT_FOUND)
        << C::settings_block;
}

// Edge method names, and the colour texts, which follow the weights that the measurement
// uses: Rec. 601 only for 0, Rec. 709 for every other value.
struct EdgeAndColourCase
{
    int32_t edge_detection;
    int32_t color_conversion;
    const char* code_part;    // edge and colour fields of the code
    const char* summary_part; // the same in the summary
    const char* edge_long;
    const char* colour_long;
};

// gtest calls this to print a parameter in failure messages, in place of the struct's raw bytes.
void PrintTo(const EdgeAndColourCase& c, std::ostream* os)
{
    *os << "edge " << c.edge_detection << " colour " << c.color_conversion;
}

// Inherits the texts fixture, so each case also starts from the defaults and restores them.
class EdgeAndColourTest : public SettingsTextsTest, public ::testing::WithParamInterface<EdgeAndColourCase>
{
};

TEST_P(EdgeAndColourTest, NameTheMethodAndTheWeights)
{
    const EdgeAndColourCase c = GetParam();
    C::EdgeDetection = c.edge_detection;
    C::ColorConversion = c.color_conversion;
    C::UpdateSettingsTexts();
    EXPECT_NE(C::settings_code.Find(c.code_part), wxNOT_FOUND) << C::settings_code;
    EXPECT_NE(C::settings_summary.Find(c.summary_part), wxNOT_FOUND) << C::settings_summary;
    EXPECT_NE(C::settings_block.Find(wxString("Edge detection: ") + c.edge_long + "\r\n"), wxNOT_FOUND);
    EXPECT_NE(C::settings_block.Find(wxString("Color conversion: ") + c.colour_long + "\r\n"), wxNOT_FOUND);
}

// Edge values 3 and -1 have no name and leave the field empty. Colour conversion 2 and -1 show
// BT.709, like 1.
INSTANTIATE_TEST_SUITE_P(
    Settings, EdgeAndColourTest,
    ::testing::Values(EdgeAndColourCase{0, 0, ";L;C;601;", "Edge:C; BT.601;", "Centroid", "BT.601"},
                      EdgeAndColourCase{1, 1, ";L;Int;709;", "Edge:Int; BT.709;", "Intensity", "BT.709"},
                      EdgeAndColourCase{2, 1, ";L;CH;709;", "Edge:CH; BT.709;", "Centroid+Hamming", "BT.709"},
                      EdgeAndColourCase{3, 2, ";L;;709;", "Edge:; BT.709;", "", "BT.709"},
                      EdgeAndColourCase{-1, -1, ";L;;709;", "Edge:; BT.709;", "", "BT.709"}));

} // namespace
