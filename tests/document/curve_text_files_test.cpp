// The ESF, LSF and MTF curve text files: exact bytes, positions, modes and failures.
#include "document/curve_text_files.h"

#include "document/vltx_exception.h"
#include "engine/chromatic_data.h"
#include "engine/luminance.h"
#include "support/comma_locale.h"
#include "support/file_size_limit.h"
#include "support/scoped_value.h"
#include "support/scratch_folder.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

using namespace testsupport;

namespace
{

using Writer = void (*)(const wchar_t*, wxFile::OpenMode, const std::shared_ptr<const CChromaticData>&);

// Four bins over -2..2 pixels with values whose luminance is easy to work out.
std::shared_ptr<const CChromaticData> FourBins()
{
    // Four bins spanning -2 to 2 are one pixel wide, so the ESF and LSF positions come out as -2,
    // -1, 0 and 1.
    auto c = std::make_shared<CChromaticData>(4, -2, 2);
    c->m_esf = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.25, 0.25, 0.25}};
    c->m_lsf = {{0, 0, 0.5}, {-0.1, 0, 0}, {0.3, 0.3, 0.3}, {0, 0, 0}};
    c->m_mtf = {{1, 1, 1}, {0.5, 0.2, 0.1}, {0.2, 0.1, 0}, {0, 0, 0}};
    return c;
}

// Used where only positions, line counts or file sizes matter, never the bin values.
std::shared_ptr<const CChromaticData> Bins(unsigned n)
{
    return std::make_shared<CChromaticData>(n, -20, 20);
}

// Splits on '\n' only, so each line of a CRLF file keeps its trailing '\r'. The German-locale
// check below relies on this.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Rec. 709 weights for the luminance column; the old ones come back afterwards.
class CurveTextFiles : public testing::Test
{
protected:
    // Turns the scratch folder's UTF-8 path into the wide string the writers take.
    std::wstring Path(const std::string& name) const { return wxString::FromUTF8(folder.Path(name)).ToStdWstring(); }
    std::string Read(const std::string& name) const { return ReadBytes(folder.Path(name)); }

    // Fixed weights make the fifth column predictable. In the ESF's second bin, a red value of 1.0
    // gives 0.2126, printed as 0.213.
    ScopedValue<float> weight_r{g_luma_weight_r, 0.2126f};
    ScopedValue<float> weight_g{g_luma_weight_g, 0.7152f};
    ScopedValue<float> weight_b{g_luma_weight_b, 0.0722f};
    ScratchFolder folder;
};

} // namespace

// Luminance = 0.2126 R + 0.7152 G + 0.0722 B (Rec. 709). ESF and LSF positions: -2 + 4 / 4 x i;
// MTF positions i / 3, MTF values times 100.
TEST_F(CurveTextFiles, WriteEveryBinAsTabSeparatedLinesEndingInCRLF)
{
    // In the LSF, 0.5 blue gives 0.0361 and -0.1 red gives -0.02126. With three decimals these
    // print as 0.036 and -0.021.
    const struct
    {
        Writer write;
        const char* expected;
    } cases[] = {
        {SaveESFAsText, "-2.000\t0.000\t0.000\t0.000\t0.000\r\n"
                        "-1.000\t1.000\t0.000\t0.000\t0.213\r\n"
                        "0.000\t0.000\t1.000\t0.000\t0.715\r\n"
                        "1.000\t0.250\t0.250\t0.250\t0.250\r\n"},
        {SaveLSFAsText, "-2.000\t0.000\t0.000\t0.500\t0.036\r\n"
                        "-1.000\t-0.100\t0.000\t0.000\t-0.021\r\n"
                        "0.000\t0.300\t0.300\t0.300\t0.300\r\n"
                        "1.000\t0.000\t0.000\t0.000\t0.000\r\n"},
        // 10.63 + 14.304 + 0.722 = 25.656; 4.252 + 7.152 = 11.404
        {SaveMTFAsText, "0.000\t100.000\t100.000\t100.000\t100.000\r\n"
                        "0.333\t50.000\t20.000\t10.000\t25.656\r\n"
                        "0.667\t20.000\t10.000\t0.000\t11.404\r\n"
                        "1.000\t0.000\t0.000\t0.000\t0.000\r\n"},
    };
    // All three writers use wxFile::write on the same file name, so each case also checks that the
    // previous case's file is replaced rather than added to.
    for (const auto& c : cases)
    {
        c.write(Path("curve.txt").c_str(), wxFile::write, FourBins());
        EXPECT_EQ(Read("curve.txt"), c.expected);
    }
}

TEST_F(CurveTextFiles, NumbersKeepTheDecimalPointInAGermanLocale)
{
    // Switches to a locale that writes a decimal comma for this scope. The test is skipped rather
    // than failed when the system has no such locale.
    const ScopedCommaLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no German locale on this system";
    SaveESFAsText(Path("esf.txt").c_str(), wxFile::write, FourBins());
    EXPECT_EQ(Lines(Read("esf.txt")).back(), "1.000\t0.250\t0.250\t0.250\t0.250\r");
}

// 400 bins over -20..20: bin i at -20 + 0.1 i, the last at 19.9. The MTF runs from 0 to 1
// in steps of 1/399: 133 / 399 = 1/3.
TEST_F(CurveTextFiles, PositionsOfFourHundredBins)
{
    SaveESFAsText(Path("esf.txt").c_str(), wxFile::write, Bins(400));
    const std::vector<std::string> esf = Lines(Read("esf.txt"));
    ASSERT_EQ(esf.size(), 400u);
    EXPECT_EQ(esf.front().substr(0, 8), "-20.000\t");
    // Entry 205 sits at -20 + 0.1 × 205 = 0.5.
    EXPECT_EQ(esf[205].substr(0, 6), "0.500\t");
    EXPECT_EQ(esf.back().substr(0, 7), "19.900\t");

    SaveMTFAsText(Path("mtf.txt").c_str(), wxFile::write, Bins(400));
    const std::vector<std::string> mtf = Lines(Read("mtf.txt"));
    ASSERT_EQ(mtf.size(), 400u);
    EXPECT_EQ(mtf.front().substr(0, 6), "0.000\t");
    EXPECT_EQ(mtf[133].substr(0, 6), "0.333\t");
    // The last MTF entry is 399 / 399, printed as 1.000.
    EXPECT_EQ(mtf.back().substr(0, 6), "1.000\t");
}

TEST_F(CurveTextFiles, WriteReplacesTheFileAndAppendAddsToIt)
{
    WriteBytes(folder.Path("log.txt"), "header\n");
    // Appending to a file that holds one 7-byte line keeps that header and adds four curve lines,
    // five lines in all.
    SaveLSFAsText(Path("log.txt").c_str(), wxFile::write_append, FourBins());
    const std::string once = Read("log.txt");
    EXPECT_EQ(once.substr(0, 7), "header\n");
    EXPECT_EQ(Lines(once).size(), 5u);

    SaveLSFAsText(Path("log.txt").c_str(), wxFile::write_append, FourBins());
    // A second append adds the same four lines again, so the expected text is the first result
    // plus the part of it after the header.
    EXPECT_EQ(Read("log.txt"), once + once.substr(7));

    SaveLSFAsText(Path("log.txt").c_str(), wxFile::write, FourBins());
    // wxFile::write truncates, so only the four curve lines remain.
    EXPECT_EQ(Read("log.txt"), once.substr(7));
}

TEST_F(CurveTextFiles, NoCurvesGiveAnEmptyFile)
{
    WriteBytes(folder.Path("mtf.txt"), "old");
    // A null curve pointer still opens the file for writing, and the three old bytes are truncated
    // to nothing.
    SaveMTFAsText(Path("mtf.txt").c_str(), wxFile::write, nullptr);
    EXPECT_EQ(Read("mtf.txt"), "");
}

TEST_F(CurveTextFiles, FailuresThrowTheProgramsException)
{
    // A folder that does not exist, a null path and an empty path all fail at opening. /dev/full
    // opens but refuses every write, which gives the write-error message instead.
    const std::wstring missing_folder = Path("missing/esf.txt");
    const struct
    {
        const wchar_t* path;
        const char* message;
    } cases[] = {
        {missing_folder.c_str(), "Couldn't open file"},
        {nullptr, "Couldn't open file"},
        {L"", "Couldn't open file"},
        {L"/dev/full", "Write error, plobably disk is full."},
    };
    // Every writer is tried on every case. Each must throw _VLTX_EXCEPTION with exactly the listed
    // message; ADD_FAILURE is reached only if the call returns normally.
    for (const Writer write : {SaveESFAsText, SaveLSFAsText, SaveMTFAsText})
        for (const auto& c : cases)
        {
            try
            {
                write(c.path, wxFile::write, FourBins());
                ADD_FAILURE() << "no exception for " << (c.path ? wxString(c.path) : wxString("null path"));
            }
            catch (const _VLTX_EXCEPTION& e)
            {
                EXPECT_EQ(e.m_message, c.message);
            }
        }
}

TEST_F(CurveTextFiles, AReplacedFileThatCannotBeWrittenKeepsTheOldOne)
{
    // The files must stay reachable after the switch to an unprivileged user below, so the folder
    // is opened to everyone first.
    OpenToEveryone(folder.Path(""));
    // The user's own files: root may write a read-only one.
    const UnprivilegedUser nobody;
    WriteBytes(folder.Path("full.txt"), "old");
    testsupport::WriteFileWithMode(folder.Path("read-only.txt"), "old", 0444);
    ASSERT_EQ(mkfifo(folder.Path("pipe.txt").c_str(), 0666), 0);
    const struct
    {
        const char* name;
        const char* message;
        const char* kept; // the file's content afterwards; null for a pipe
    } cases[] = {
        // Everything beyond 16 bytes fails, as on a full disk; the old file has 3.
        {"full.txt", "Write error, plobably disk is full.", "old"},
        {"read-only.txt", "Couldn't open file", "old"},
        // Nobody reads the pipe: opening it to write would wait for ever.
        {"pipe.txt", "Couldn't open file", nullptr},
    };
    for (const Writer write : {SaveESFAsText, SaveLSFAsText, SaveMTFAsText})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            try
            {
                // The limit lives only inside the try block, so the content check below reads
                // without it. With 40 bins, every file is well over 16 bytes.
                const FileSizeLimit limit(16);
                write(Path(c.name).c_str(), wxFile::write, Bins(40));
                ADD_FAILURE() << "no exception";
            }
            catch (const _VLTX_EXCEPTION& e)
            {
                EXPECT_EQ(e.m_message, c.message);
            }
            // A pipe has no content to compare, so only its message is checked.
            if (c.kept)
            {
                // After the failed write, full.txt must still hold its three old bytes, so a
                // failed replace never leaves the file truncated or half written.
                EXPECT_EQ(Read(c.name), c.kept);
            }
        }
}
