// The program run as a shell runs it, without a display and with a settings folder of its own.
#include "document/curve_text_files.h"
#include "document/image_loader.h"
#include "document/roi_measurement.h"
#include "engine/chromatic_data.h"
#include "engine/color_convert.h"
#include "engine/edge_global_data.h"
#include "platform/c_format.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"
#include "support/test_image_file.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using testsupport::ReadBytes;
using testsupport::WriteBytes;
using Args = std::vector<std::string>;

const char kEdgeNotFound[] = "Sorry, edge not found. Please select another ROI.";
constexpr double kSigma = 2.0;

// 200 x 240 pixels, levels 40 and 200, an edge tilted by 5 degrees through the centre,
// blurred by a Gaussian of kSigma pixels: vertical (light right) or horizontal (light below).
// A blur this wide keeps the engine's own losses (row interpolation, binning) within about
// 2 per cent of the blur's MTF50.
testsupport::RGBImage EdgeImage(testsupport::LightSide light_side)
{
    testsupport::EdgeSpec spec;
    spec.width = 200;
    spec.height = 240;
    spec.angle_deg = 5.0;
    spec.sigma = kSigma;
    spec.light_side = light_side;
    return testsupport::MakeSlantedEdge(spec);
}

// The ROI of the tests, as left, top, right, bottom: 60 x 60 pixels around the centre.
const Args kCorners = {"70", "90", "129", "149"};
const wxRect kROI(70, 90, 60, 60);

class BatchRunTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        wxInitialize();
        AddImageHandlers();
    }
    static void TearDownTestSuite() { wxUninitialize(); }

    BatchRunTest()
        : m_config(m_folder.Path("config")), m_log(m_folder.Path("log.txt")),
          m_vertical(Save(EdgeImage(testsupport::LightSide::Right), "edge.png")),
          m_horizontal(Save(EdgeImage(testsupport::LightSide::Bottom), "across.png"))
    {
    }

    std::string Save(const testsupport::RGBImage& image, const std::string& name)
    {
        return testsupport::SaveTestImage(image, m_folder, name).utf8_string();
    }

    // Runs the program with no display; leaks fail the run as they fail a test.
    testsupport::ProgramRun Run(const Args& args, const std::vector<std::string>& set = {})
    {
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + m_config};
        environment.insert(environment.end(), set.begin(), set.end());
        return testsupport::RunProgram(VELTRANE_EXECUTABLE, args, environment, {"DISPLAY", "WAYLAND_DISPLAY"});
    }

    // The head (the command and what comes before the corners), the corners, the log.
    static Args Line(const Args& head, const Args& corners, const std::string& log)
    {
        Args args = head;
        args.insert(args.end(), corners.begin(), corners.end());
        args.push_back(log);
        return args;
    }
    Args Line(const Args& head, const std::string& log) const { return Line(head, kCorners, log); }
    Args Line(const Args& head) const { return Line(head, m_log); }

    std::string Log() const { return ReadBytes(m_log); }
    bool LogExists() const { return std::filesystem::exists(m_log); }

    testsupport::ScratchFolder m_folder;
    std::string m_config;
    std::string m_log;
    std::string m_vertical;
    std::string m_horizontal;
};

// The engine's result for the same ROI of the same file, measured in this process with the
// default settings: the expected records below are built from it, so that those tests are
// about the record's format; the figures themselves are checked against the blur's model.
struct InProcessMeasurement
{
    explicit InProcessMeasurement(const std::string& path)
    {
        const std::unique_ptr<wxImage> image = LoadImageFile(wxString::FromUTF8(path));
        EdgeNoiseData noise{};
        curves = MeasureROIRect(kROI, *image, 0.0, noise, edge);
    }

    float Frequency(double level, const icolor_convert& channel) const
    {
        return static_cast<float>(curves->GetMTFFrequency(level, &channel));
    }
    float Percent(unsigned bin, const icolor_convert& channel) const
    {
        return static_cast<float>(100.0 * channel.FromTriple(&curves->m_mtf[bin]));
    }

    std::shared_ptr<const CChromaticData> curves;
    std::unique_ptr<EdgeGlobalData> edge;
};

std::string Header(const char* name)
{
    return FormatC("File %s(ROI = [70 90 129 149]): ", name);
}

TEST_F(BatchRunTest, MTF50RecordsTheCrossingOfEveryChannel)
{
    const InProcessMeasurement m(m_vertical);
    const testsupport::ProgramRun run = Run(Line({"mtf50", m_vertical}));
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(Log(), Header("edge.png") +
                         FormatC("Orientation: hor; Angle: %.3f; MTF50(r,g,b,y) = (%.3f, %.3f, %.3f, %.3f)\r\n",
                                 m.edge->m_angle, m.Frequency(0.5, g_icolor_r), m.Frequency(0.5, g_icolor_g),
                                 m.Frequency(0.5, g_icolor_b), m.Frequency(0.5, g_icolor_y)));
    EXPECT_EQ(run.output, "");

    // The figures: MTF50 of the Gaussian blur over the pixel aperture, within 3 per cent.
    float r = 0, g = 0, b = 0, y = 0, angle = 0;
    ASSERT_EQ(std::sscanf(Log().c_str(), "File edge.png(ROI = [70 90 129 149]): Orientation: hor; Angle: %f; "
                                         "MTF50(r,g,b,y) = (%f, %f, %f, %f)",
                          &angle, &r, &g, &b, &y),
              5);
    const double expected = testsupport::AnalyticMTFCrossing(kSigma, 0.5);
    for (float f : {r, g, b, y})
        EXPECT_NEAR(f, expected, 0.03 * expected);
    // The edge was drawn 5 degrees off the vertical.
    EXPECT_NEAR(std::abs(angle), 5.0, 0.1);
}

TEST_F(BatchRunTest, MTF50IsMTFAtLevel50)
{
    ASSERT_EQ(Run(Line({"mtf50", m_vertical})).exit_code, 0);
    const std::string first = Log();
    ASSERT_EQ(Run(Line({"mtf", "50", m_vertical})).exit_code, 0);
    ASSERT_EQ(Run(Line({"mtf", "50.00", m_vertical, "rgby"})).exit_code, 0);
    EXPECT_EQ(Log(), first + first + first);
}

TEST_F(BatchRunTest, LevelAndFrequencyRecords)
{
    const InProcessMeasurement m(m_vertical);
    const unsigned last = m.curves->m_count - 1;
    // 0.25 c/p on the scale n - 1: bin trunc(399 x 0.25) = 99.
    const unsigned quarter = 99;
    ASSERT_EQ(m.curves->m_count, 400u);
    const struct
    {
        Args head;
        std::string result;
    } cases[] = {
        {{"mtf", "33.3", m_vertical, "g"}, FormatC("MTF33.3(g) = %.3f", m.Frequency(0.333, g_icolor_g))},
        {{"mtf", "12.5", m_vertical, "y"}, FormatC("MTF12.5(y) = %.3f", m.Frequency(0.125, g_icolor_y))},
        {{"mtff", "0.25", m_vertical},
         FormatC("MTF at 0.25(r,g,b,y) = (%.3f, %.3f, %.3f, %.3f)", m.Percent(quarter, g_icolor_r),
                 m.Percent(quarter, g_icolor_g), m.Percent(quarter, g_icolor_b), m.Percent(quarter, g_icolor_y))},
        {{"mtff", "0.25", m_vertical, "r"}, FormatC("MTF at 0.25(r) = %.3f", m.Percent(quarter, g_icolor_r))},
        // Beyond the last sample, and below the first (after "--", which ends the options):
        // the last sample.
        {{"mtff", "2", m_vertical, "b"}, FormatC("MTF at 2.0(b) = %.3f", m.Percent(last, g_icolor_b))},
        {{"--", "mtff", "-0.5", m_vertical, "b"}, FormatC("MTF at -0.5(b) = %.3f", m.Percent(last, g_icolor_b))},
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove(m_log);
        const testsupport::ProgramRun run = Run(Line(c.head));
        EXPECT_EQ(run.exit_code, 0) << c.result << run.output;
        EXPECT_EQ(Log(), Header("edge.png") + FormatC("Orientation: hor; Angle: %.3f; ", m.edge->m_angle) + c.result +
                             "\r\n");
    }

    // The figures: at 0.1 c/p, bin trunc(399 x 0.1) = 39, which the engine's queries put at
    // 39 / 400 c/p: the blur's MTF there, within 3 per cent of it.
    std::filesystem::remove(m_log);
    ASSERT_EQ(Run(Line({"mtff", "0.1", m_vertical, "r"})).exit_code, 0);
    float r = 0;
    ASSERT_EQ(std::sscanf(Log().c_str(),
                          "File edge.png(ROI = [70 90 129 149]): Orientation: hor; Angle: %*f; MTF at 0.1(r) = %f",
                          &r),
              1);
    const double expected = 100.0 * testsupport::AnalyticMTF(kSigma, 39.0 / 400.0);
    EXPECT_NEAR(r, expected, 0.03 * expected);
}

TEST_F(BatchRunTest, AHorizontalEdgeMeasuresVertically)
{
    const testsupport::ProgramRun run = Run(Line({"mtf", "50", m_horizontal, "r"}));
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::string start = Header("across.png") + "Orientation: vert; ";
    EXPECT_EQ(Log().substr(0, start.size()), start);
}

TEST_F(BatchRunTest, CurveCommandsAppendTheWholeCurveAfterAHeading)
{
    const InProcessMeasurement m(m_vertical);
    const struct
    {
        const char* command;
        const char* heading;
        decltype(&SaveMTFAsText) writer;
        const char* first_position;
        const char* last_position;
    } cases[] = {
        {"mtfall", "\r\n MTF data: \r\n", SaveMTFAsText, "0.000\t", "1.000\t"},
        {"lsfall", "\r\n LSF data: \r\n", SaveLSFAsText, "-20.000\t", "19.900\t"},
        {"esfall", "\r\n ESF data: \r\n", SaveESFAsText, "-20.000\t", "19.900\t"},
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove(m_log);
        const testsupport::ProgramRun run = Run(Line({c.command, m_vertical}));
        EXPECT_EQ(run.exit_code, 0) << c.command << run.output;
        // The curve lines are the curve writer's own: written here from the same result.
        const std::string curve_file = m_folder.Path("curve.txt");
        c.writer(wxString::FromUTF8(curve_file).wc_str(), wxFile::write, m.curves);
        const std::string curve = ReadBytes(curve_file);
        EXPECT_EQ(Log(), Header("edge.png") + "Orientation: hor; " + c.heading + curve) << c.command;

        // 400 lines at the default subsampling of 10, over the whole range.
        size_t lines = 0;
        for (size_t at = curve.find("\r\n"); at != std::string::npos; at = curve.find("\r\n", at + 2))
            ++lines;
        EXPECT_EQ(lines, 400u) << c.command;
        EXPECT_EQ(curve.rfind(c.first_position, 0), 0u) << c.command;
        EXPECT_NE(curve.find("\r\n" + std::string(c.last_position), curve.size() - 60), std::string::npos)
            << c.command;
    }
}

TEST_F(BatchRunTest, StoredSettingsApplyAndStayAsTheyWere)
{
    const std::string settings_folder = m_config + "/Veltrane 2.xx Platform";
    std::filesystem::create_directories(settings_folder);
    const std::string settings = "[Calculation]\nSubsampling=4\n";
    WriteBytes(settings_folder + "/settings.ini", settings);

    const testsupport::ProgramRun run = Run(Line({"esfall", m_vertical}));
    EXPECT_EQ(run.exit_code, 0) << run.output;
    // Subsampling 4: 4 x 40 bins, so 160 curve lines after the two of the heading.
    const std::string log = Log();
    size_t lines = 0;
    for (size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 2u + 160u);
    // Bin i at -20 + 40 / 160 x i pixels: the last at 19.750.
    EXPECT_NE(log.find("\r\n19.750\t"), std::string::npos);
    // Batch runs never write settings.
    EXPECT_EQ(ReadBytes(settings_folder + "/settings.ini"), settings);
}

// Stored calculation settings that the settings dialog would refuse keep their defaults:
// the record is the one of a run without any settings file.
TEST_F(BatchRunTest, StoredSettingsOutsideTheDialogsRangesKeepTheirDefaults)
{
    ASSERT_EQ(Run(Line({"mtf50", m_vertical})).exit_code, 0);
    const std::string with_defaults = Log();
    const std::string settings_folder = m_config + "/Veltrane 2.xx Platform";
    std::filesystem::create_directories(settings_folder);
    for (const char* stored : {"HammingR=0.5", "HammingR=-1", "DefaultGamma=0.01", "DefaultGamma=7"})
    {
        WriteBytes(settings_folder + "/settings.ini", std::string("[Calculation]\n") + stored + "\n");
        std::filesystem::remove(m_log);
        ASSERT_EQ(Run(Line({"mtf50", m_vertical})).exit_code, 0) << stored;
        EXPECT_EQ(Log(), with_defaults) << stored;
    }
}

TEST_F(BatchRunTest, RunsWriteNoSettings)
{
    ASSERT_EQ(Run(Line({"mtf50", m_vertical})).exit_code, 0);
    ASSERT_EQ(Run(Line({"mtf50", m_vertical, "1", "2", "3"})).exit_code, 255);
    EXPECT_FALSE(std::filesystem::exists(m_config));
}

TEST_F(BatchRunTest, MalformedCommandLinesWriteNothing)
{
    const std::vector<Args> cases = {
        {"mtf50", m_vertical, "70", "90", "129", m_log},                           // too few
        {"mtf", "50", m_vertical, "70", "90", "129", "149", "r", m_log},           // too many
        {"mtf", "fifty", m_vertical, "70", "90", "129", "149", m_log},             // not a number
        {"mtff", "0,25", m_vertical, "70", "90", "129", "149", m_log},             // C notation only
        {"mtf", "nan", m_vertical, "70", "90", "129", "149", m_log},               // not finite
        {"mtff", "NaN", m_vertical, "70", "90", "129", "149", m_log},
        {"mtff", "inf", m_vertical, "70", "90", "129", "149", m_log},
        {"mtf50", m_vertical, "70", "90.5", "129", "149", m_log},                  // not whole
        {"mtf50", m_vertical, "70", "90", "4294967425", "149", m_log},             // beyond 32 bits
        {"mtf", "50", m_vertical, "rg", "70", "90", "129", "149", m_log},          // unknown channels
        {"mtf50", m_vertical, "-70", "90", "129", "149", m_log},                   // an unknown switch
        {"--bogus", "mtf50", m_vertical, "70", "90", "129", "149", m_log},         // an unknown option
        {"-l", "mtf50", m_vertical, "70", "90", "129", "149", m_log},              // an option without its number
    };
    for (const Args& args : cases)
    {
        const testsupport::ProgramRun run = Run(args);
        EXPECT_EQ(run.exit_code, 255) << args[1] << " " << args[3];
        EXPECT_FALSE(LogExists()) << args[1] << " " << args[3];
    }
}

TEST_F(BatchRunTest, HelpShowsTheUsageWithoutADisplay)
{
    for (const char* help : {"-h", "--help"})
    {
        const testsupport::ProgramRun run = Run({help});
        EXPECT_EQ(run.exit_code, 255);
        EXPECT_NE(run.output.find("Usage: veltrane"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("displays help on the command line parameters"), std::string::npos);
    }
}

TEST_F(BatchRunTest, ImagesThatDoNotLoadWriteNothing)
{
    WriteBytes(m_folder.Path("broken.png"), "not a PNG at all");
    const std::string png = ReadBytes(m_vertical);
    WriteBytes(m_folder.Path("truncated.png"), png.substr(0, png.size() / 2));
    std::filesystem::copy_file(m_vertical, m_folder.Path("edge.gif"));
    // A JPEG file cut short, which its decoder would fill with grey, and one whose frame
    // header (after the marker FF C0: length, precision, height, width) declares 30000 x
    // 30000 pixels.
    const std::string jpeg = ReadBytes(Save(EdgeImage(testsupport::LightSide::Right), "edge.jpg"));
    const size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    WriteBytes(m_folder.Path("cut.jpg"), jpeg.substr(0, scan + (jpeg.size() - scan) / 3));
    std::string bomb = jpeg;
    const size_t frame = bomb.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    bomb.replace(frame + 5, 4, "\x75\x30\x75\x30");
    WriteBytes(m_folder.Path("bomb.jpg"), bomb);
    for (const char* name : {"missing.png", "broken.png", "truncated.png", "edge.gif", "cut.jpg", "bomb.jpg"})
    {
        const testsupport::ProgramRun run = Run(Line({"mtf50", m_folder.Path(name)}));
        EXPECT_EQ(run.exit_code, 255) << name;
        EXPECT_FALSE(LogExists()) << name;
    }
}

TEST_F(BatchRunTest, ROIsWithoutAnEdgeEndTheRecordWithTheMessage)
{
    const struct
    {
        Args head;
        Args corners;
        const char* header_corners;
    } cases[] = {
        {{"mtf50", m_vertical}, {"0", "0", "39", "39"}, "0 0 39 39"},             // flat
        {{"mtf50", m_vertical}, {"129", "149", "70", "90"}, "129 149 70 90"},     // empty
        {{"mtf50", m_vertical}, {"170", "90", "229", "149"}, "170 90 229 149"},   // partly beyond the image
        {{"mtf50", m_vertical}, {"0", "0", "2147483647", "2147483647"}, "0 0 2147483647 2147483647"},
        {{"--", "mtf50", m_vertical}, {"-10", "90", "49", "149"}, "-10 90 49 149"}, // after the end of options
    };
    for (const auto& c : cases)
    {
        std::filesystem::remove(m_log);
        const testsupport::ProgramRun run = Run(Line(c.head, c.corners, m_log));
        EXPECT_EQ(run.exit_code, 255) << c.header_corners;
        EXPECT_EQ(Log(), std::string("File edge.png(ROI = [") + c.header_corners + "]): " + kEdgeNotFound + "\n");
    }
}

TEST_F(BatchRunTest, RecordsFollowWhatTheLogHeld)
{
    WriteBytes(m_log, "earlier\r\n");
    ASSERT_EQ(Run(Line({"mtf", "50", m_vertical, "r"}, {"0", "0", "39", "39"}, m_log)).exit_code, 255);
    ASSERT_EQ(Run(Line({"mtf", "50", m_vertical, "r"})).exit_code, 0);
    const std::string start = std::string("earlier\r\nFile edge.png(ROI = [0 0 39 39]): ") + kEdgeNotFound +
                              "\nFile edge.png(ROI = [70 90 129 149]): Orientation: hor; Angle: ";
    EXPECT_EQ(Log().substr(0, start.size()), start);
}

TEST_F(BatchRunTest, ALogThatCannotBeOpenedGetsNothing)
{
    for (const std::string& log : {m_folder.Path("missing/log.txt"), m_folder.Path("")})
    {
        const testsupport::ProgramRun run = Run(Line({"mtf50", m_vertical}, log));
        EXPECT_EQ(run.exit_code, 255) << log;
    }
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path("missing")));
}

TEST_F(BatchRunTest, FileNamesAreWrittenAsUTF8)
{
    const std::string path = Save(EdgeImage(testsupport::LightSide::Right), "kant\xc3\xa9 edge.png");
    const testsupport::ProgramRun run = Run(Line({"mtf", "50", path, "r"}), {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(Log().rfind(Header("kant\xc3\xa9 edge.png") + "Orientation: hor; ", 0), 0u) << Log();
}

} // namespace
