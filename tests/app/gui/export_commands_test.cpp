// The commands that export the results table, the plot images and the curve text files, with
// the file dialogs answered by the tests.
#include "app/frame/main_frame.h"
#include "dialogs/file_dialog.h"
#include "document/curve_text_files.h"
#include "document/image_document.h"
#include "document/results_row.h"
#include "file_dialog_answers.h"
#include "main_frame_fixture.h"
#include "resources/command_ids.h"
#include "support/gui/dialog_answers.h"
#include "support/scoped_value.h"
#include "table/results_list.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include <string>
#include <vector>

namespace
{

using testsupport::ExpectMessageBox;
using testsupport::ReadBytes;
using testsupport::ShownMessage;

// Adds to the main-frame fixture the helpers the export tests share: a filled results table and a
// path that cannot be written.
class ExportCommandsTest : public MainFrameTest
{
protected:
    // g_results is global. Clearing it after each test gives the next test an empty table, and
    // TheTableExportsNeedARow relies on that to see the exports disabled at its start.
    ~ExportCommandsTest() override { g_results.Clear(); }

    // A table row for each ROI of an opened image.
    void FillTable()
    {
        // One ROI on the image gives one results row, which the size check below holds.
        CImageDocument* doc = OpenImage("a.png", {1});
        ASSERT_NE(doc, nullptr);
        for (const ResultRecord& row : MakeResultRecords(*doc))
            g_results.Add(row);
        ASSERT_EQ(g_results.Size(), 1u);
    }

    // A path whose folder cannot be made or written: it lies inside a plain file.
    std::string UnwritablePath(const std::string& name) const
    {
        // An empty plain file. Nothing can be created or opened beneath it, because its parent in
        // the path is a file, not a folder.
        testsupport::WriteBytes(m_folder.Path("plain-file"), "");
        return m_folder.Path("plain-file/" + name);
    }
};

// One table export format: its command, the dialog title and wildcard it must request, the file
// name to answer with, and the text the written file must start with.
struct TableExport
{
    int id;
    const char* title;
    const char* wildcard;
    const char* file;
    const char* marker; // what the written file starts with
};

const TableExport kTableExports[] = {
    {ID_EXPORT_HTML, "Export HTML", "HTML files (*.html;*.htm)|*.html;*.htm|All files (*.*)|*.*||", "table.html",
     "<!DOCTYPE html"},
    {ID_EXPORT_EXCEL_XML, "Export Excel XML", "XML files (*.xml)|*.xml;|All files (*.*)|*.*||", "table.xml", "<?xml"},
};

TEST_F(ExportCommandsTest, TheTableExportsNeedARow)
{
    // With an empty table, neither table export is enabled.
    for (const TableExport& format : kTableExports)
        EXPECT_FALSE(mp_frame->IsCommandEnabled(format.id)) << format.title;
    FillTable();
    for (const TableExport& format : kTableExports)
        EXPECT_TRUE(mp_frame->IsCommandEnabled(format.id)) << format.title;
}

TEST_F(ExportCommandsTest, TheTableIsExportedWhereTheUserChooses)
{
    FillTable();
    for (const TableExport& format : kTableExports)
    {
        SCOPED_TRACE(format.title);
        const std::string path = m_folder.Path(format.file);
        // Answers the next file dialog with this path and records what the dialog was asked for,
        // so the request's fields can be checked below.
        FileDialogAnswers answers(path);
        RunCommand(format.id);
        ASSERT_EQ(answers.requests.size(), 1u);
        const FileDialogRequest& asked = answers.requests[0];
        EXPECT_EQ(asked.parent, mp_frame);
        EXPECT_EQ(asked.message, format.title);
        EXPECT_EQ(asked.default_dir, "");
        EXPECT_EQ(asked.default_file, "");
        EXPECT_EQ(asked.wildcard, format.wildcard);
        // Exactly wxFD_SAVE: no overwrite-prompt flag is set.
        EXPECT_EQ(asked.style, wxFD_SAVE) << "no question before a file is replaced";
        const std::string written = ReadBytes(path);
        // rfind(marker, 0) can only match at position 0, so this checks that the file starts with
        // the marker.
        EXPECT_EQ(written.rfind(format.marker, 0), 0u);
        EXPECT_NE(written.find("a.png"), std::string::npos) << "the row's file name";
    }
}

TEST_F(ExportCommandsTest, ANameWithoutExtensionGetsTheChosenTypes)
{
    FillTable();
    // A typed name without an extension gets the chosen filter's extension. An extension that is
    // already there is kept even when it does not match the filter (results.XLS). Filter 1, All
    // files, adds nothing.
    const struct
    {
        int id;
        int filter_index;
        const char* typed;
        const char* written;
    } cases[] = {
        {ID_EXPORT_HTML, 0, "results", "results.html"},     {ID_EXPORT_EXCEL_XML, 0, "results", "results.xml"},
        {ID_EXPORT_EXCEL_XML, 0, "results.XLS", "results.XLS"}, {ID_EXPORT_EXCEL_XML, 1, "as-typed", "as-typed"},
        {ID_SAVE_MTF_TEXT, 0, "mtf", "mtf.txt"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        FileDialogAnswers answers(m_folder.Path(c.typed), c.filter_index);
        RunCommand(c.id);
        // Only checks that a file with the expected name was written. Its content is checked by
        // the other tests.
        EXPECT_FALSE(ReadBytes(m_folder.Path(c.written)).empty());
    }
}

TEST_F(ExportCommandsTest, AFailedTableExportShowsItsErrorCode)
{
    FillTable();
    const struct
    {
        std::string path;
        int code; // 1: the file does not open; 2: it is not written whole
    } failures[] = {{UnwritablePath("table.out"), 1}, {"/dev/full", 2}};
    for (const TableExport& format : kTableExports)
        for (const auto& failure : failures)
        {
            SCOPED_TRACE(std::string(format.title) + " to " + failure.path);
            // "All files", so that /dev/full keeps its name.
            FileDialogAnswers answers(failure.path, 1);
            ShownMessage shown;
            // ExpectMessageBox copies the message box's text, caption, style and parent into
            // shown.
            wxTEST_DIALOG(RunCommand(format.id), ExpectMessageBox(shown));
            EXPECT_EQ(shown.message, "Can't perform the export, error code: " + std::to_string(failure.code));
            EXPECT_EQ(shown.caption, "Export error");
            // Masking keeps only the OK and error-icon bits, so other style bits cannot fail the
            // check.
            EXPECT_EQ(shown.style & (wxOK | wxICON_ERROR), wxOK | wxICON_ERROR);
            EXPECT_EQ(shown.parent, mp_frame);
        }
}

TEST_F(ExportCommandsTest, ACancelledDialogExportsNothing)
{
    FillTable();
    // A replacement dialog that returns a default FileDialogAnswer stands for a cancelled dialog
    // for as long as cancel is in scope.
    CFileDialogReplacement cancel([](const FileDialogRequest&) { return FileDialogAnswer(); });
    RunCommand(ID_EXPORT_HTML);
    // Nothing must be written: an empty result covers both a missing file and an empty one.
    EXPECT_TRUE(ReadBytes(m_folder.Path("table.html")).empty());
}

// The first bytes of the image file types.
const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);
// The explicit lengths keep the embedded NUL bytes. These are the little- and big-endian TIFF
// headers.
const std::string kTiffLittleEndian("II*\0", 4);
const std::string kTiffBigEndian("MM\0*", 4);

// A TIFF file may start with either byte order.
bool IsTiff(const std::string& bytes)
{
    return bytes.rfind(kTiffLittleEndian, 0) == 0 || bytes.rfind(kTiffBigEndian, 0) == 0;
}

TEST_F(ExportCommandsTest, PlotImagesAre950By500InTheChosenType)
{
    OpenImage("a.png", {1});
    const struct
    {
        int id;
        const char* chosen;
        int filter;
        const char* written;
        bool tiff;
    } cases[] = {
        {ID_SAVE_MTF_IMAGE, "mtf.png", 0, "mtf.png", false},
        {ID_SAVE_ESF_IMAGE, "esf.tif", 0, "esf.tif", true},
        // A name without an extension gets the chosen filter's: TIFF is the fourth.
        {ID_SAVE_MTF_IMAGE, "plot", 3, "plot.tiff", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.written);
        FileDialogAnswers answers(m_folder.Path(c.chosen), c.filter);
        RunCommand(c.id);
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].message, "Export graph");
        EXPECT_EQ(answers.requests[0].wildcard,
                  "PNG files (*.png)|*.png;|JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe;|BMP files(*.bmp)|*.bmp;|"
                  "TIFF files(*.tiff;*.tif)|*.tiff;*.tif;|All files (*.*)|*.*||");
        const std::string path = m_folder.Path(c.written);
        const std::string bytes = ReadBytes(path);
        EXPECT_TRUE(c.tiff ? IsTiff(bytes) : bytes.rfind(kPngSignature, 0) == 0);
        // Loading the file back checks that it decodes and is 950 by 500 pixels.
        const wxImage image(wxString::FromUTF8(path));
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(950, 500));
    }
}

TEST_F(ExportCommandsTest, APlotImageThatCannotBeSavedIsReported)
{
    OpenImage("a.png", {1});
    const std::string path = UnwritablePath("mtf.png");
    FileDialogAnswers answers(path);
    ShownMessage shown;
    wxTEST_DIALOG(RunCommand(ID_SAVE_MTF_IMAGE), ExpectMessageBox(shown));
    // The message names the full path that failed.
    EXPECT_EQ(shown.message, "Can't save image " + path);
    EXPECT_EQ(shown.caption, "Export error");
    EXPECT_TRUE(shown.style & wxICON_ERROR);
}

TEST_F(ExportCommandsTest, PlotsAndCurvesNeedAROI)
{
    // The five plot and curve exports, all of which need a ROI.
    const int ids[] = {ID_SAVE_MTF_IMAGE, ID_SAVE_ESF_IMAGE, ID_SAVE_MTF_TEXT, ID_SAVE_ESF_TEXT, ID_SAVE_LSF_TEXT};
    OpenImage("a.png", {});
    FileDialogAnswers answers(m_folder.Path("out"));
    for (int id : ids)
    {
        EXPECT_FALSE(mp_frame->IsCommandEnabled(id)) << id;
        // Sent all the same (a plot pane's menu), it asks for no file.
        RunCommand(id);
    }
    // Not one of the five commands asked for a file while there was no ROI.
    EXPECT_TRUE(answers.requests.empty());
    // Once an image with a ROI is open, each of the five commands is enabled.
    OpenImage("b.png", {1});
    for (int id : ids)
        EXPECT_TRUE(mp_frame->IsCommandEnabled(id)) << id;
}

// What the curve writer writes for the curves, read back from a file of the test's own.
std::string CurveText(void (*writer)(const wchar_t*, wxFile::OpenMode, const std::shared_ptr<const CChromaticData>&),
                      const std::shared_ptr<const CChromaticData>& curves, const std::string& path)
{
    // Calls the writer directly on a separate file, so its bytes are the expected output to
    // compare the command's file against.
    writer(wxString::FromUTF8(path).wc_str(), wxFile::write, curves);
    return ReadBytes(path);
}

TEST_F(ExportCommandsTest, CurveTextFilesHoldTheCurrentROIsCurves)
{
    CImageDocument* doc = OpenImage("a.png", {0, 2});
    // With two ROIs, the current one is at index 1; the expected curves are taken from that ROI.
    ASSERT_EQ(doc->GetCurrentROIIndex(), 1);
    const std::shared_ptr<const CChromaticData> current = doc->GetROIArray()[1].mp_chromatic;
    const struct
    {
        int id;
        void (*writer)(const wchar_t*, wxFile::OpenMode, const std::shared_ptr<const CChromaticData>&);
    } cases[] = {{ID_SAVE_MTF_TEXT, SaveMTFAsText}, {ID_SAVE_ESF_TEXT, SaveESFAsText},
                 {ID_SAVE_LSF_TEXT, SaveLSFAsText}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const std::string path = m_folder.Path("curve.txt");
        FileDialogAnswers answers(path);
        RunCommand(c.id);
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].message, "Export graph to text file");
        EXPECT_EQ(answers.requests[0].wildcard, "Text files (*.txt)|*.txt;|All files (*.*)|*.*||");
        // The command must write exactly what the matching writer writes for the current ROI's
        // curves.
        EXPECT_EQ(ReadBytes(path), CurveText(c.writer, current, m_folder.Path("expected.txt")));
    }
}

TEST_F(ExportCommandsTest, InMeanDataModeTheCurveTextIsTheMean)
{
    CImageDocument* doc = OpenImage("a.png", {0, 2});
    // Turns on the static mean-data flag for this test only. ScopedValue restores it on exit, so
    // later tests run with the flag as it was before.
    testsupport::ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
    const std::string path = m_folder.Path("mean.txt");
    FileDialogAnswers answers(path);
    RunCommand(ID_SAVE_MTF_TEXT);
    const std::string written = ReadBytes(path);
    // The document's mean of its two ROIs, written by the writer itself; not the current ROI.
    EXPECT_EQ(written, CurveText(SaveMTFAsText, doc->GetMeanROI().mp_chromatic, m_folder.Path("expected.txt")));
    // The mean must also differ from the current ROI's curves, or the check above would not show
    // that the mean was used.
    EXPECT_NE(written, CurveText(SaveMTFAsText, doc->GetROIArray()[1].mp_chromatic, m_folder.Path("current.txt")));
}

TEST_F(ExportCommandsTest, ACurveFileThatCannotBeWrittenIsReported)
{
    OpenImage("a.png", {1});
    FileDialogAnswers answers(UnwritablePath("curve.txt"));
    ShownMessage shown;
    wxTEST_DIALOG(RunCommand(ID_SAVE_LSF_TEXT), ExpectMessageBox(shown));
    // Unlike the table and plot-image failures, the curve writer reports only that the file could
    // not be opened.
    EXPECT_EQ(shown.message, "Couldn't open file");
    EXPECT_EQ(shown.caption, "Export error");
    EXPECT_EQ(shown.style & (wxOK | wxICON_ERROR), wxOK | wxICON_ERROR);
}

} // namespace
