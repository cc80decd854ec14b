// Both table exports as files: many rows, files that cannot be opened or written, and the
// error codes the export commands report.
#include "export_fixture.h"

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"
#include "table/excel_xml_export.h"
#include "table/html_export.h"
#include "table/table_export_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using namespace exporttest;
using testsupport::FileSizeLimit;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

// Pairs each exporter with the text that opens each of its rows, so that one loop can run every
// check on both formats.
struct ExportFormat
{
    const char* name;
    TableExporter exporter;
    const char* row_start; // how each header or data row starts
};

const ExportFormat kFormats[] = {
    {"Excel XML", ExportExcelXML, "  <Row ss:Height=\"13.50\">"},
    {"HTML", ExportHTML, "  <tr>"},
};

// Counts non-overlapping matches, because each new search starts after the end of the previous
// match: "aaaa" with "aa" gives 2, not 3.
size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Rows told apart by their left edge and their name.
CResultsList ManyRows(int count)
{
    std::vector<ResultRecord> rows;
    for (int k = 0; k < count; ++k)
    {
        ResultRecord row = RowA();
        // Each row gets its own left edge, so no two rows are the same record.
        row.m_left = k;
        // The zero padding gives names like row00042.jpg, which are all the same length, so a
        // search for one name cannot match inside another the way "row1" would match inside
        // "row10".
        row.m_name = wxString::Format("row%05d.jpg", k);
        rows.push_back(row);
    }
    return ListOf(rows);
}

size_t EntryCount(const std::string& folder)
{
    namespace fs = std::filesystem;
    // A directory_iterator does not list "." or "..", so this counts only real entries, which
    // shows whether an export left anything behind.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Far more than the writer holds before it writes out, with every group on.
TEST(TableExportFiles, ManyRowsAreAllWrittenInListOrder)
{
    const ScratchFolder folder;
    const ScopedExportFlags flags(AllGroups());
    const CResultsList rows = ManyRows(400);
    for (const ExportFormat& format : kFormats)
    {
        const std::string path = folder.Path("many");
        ASSERT_TRUE(format.exporter(wxString::FromUTF8(path), rows)) << format.name;
        const std::string text = ReadBytes(path);
        EXPECT_GT(text.size(), 1000000u) << format.name;
        // 402 is the 400 data rows plus the two header rows, since header rows open with the same
        // text.
        EXPECT_EQ(CountOf(text, format.row_start), 402u) << format.name;
        // The order is checked at both ends of the list, which catches rows that are reordered or
        // dropped.
        EXPECT_LT(text.find("row00000.jpg"), text.find("row00001.jpg")) << format.name;
        EXPECT_LT(text.find("row00398.jpg"), text.find("row00399.jpg")) << format.name;
        EXPECT_TRUE(HasOnlyCrLfLineEnds(text)) << format.name;
        EXPECT_TRUE(IsWellFormedXml(path)) << format.name;
    }
}

TEST(TableExportFiles, FolderThatDoesNotExistThrowsOneAndCreatesNothing)
{
    const ScratchFolder folder;
    const std::string path = folder.Path("missing/table");
    for (const ExportFormat& format : kFormats)
    {
        try
        {
            // A file that cannot be opened makes the exporter throw the int 1. The ADD_FAILURE
            // below runs only when nothing was thrown.
            format.exporter(wxString::FromUTF8(path), ListOf({RowA()}));
            ADD_FAILURE() << format.name << " did not throw";
        }
        catch (int code)
        {
            EXPECT_EQ(code, 1) << format.name;
        }
        // RunTableExport returns the thrown code instead of passing it on. With an empty list it
        // still reports 1, so the failure comes from opening the file, not from the rows.
        EXPECT_EQ(RunTableExport(format.exporter, wxString::FromUTF8(path), CResultsList()), 1);
    }
    // Path("") is the scratch folder itself. Finding no entries in it shows that neither exporter
    // created the missing subfolder.
    EXPECT_EQ(EntryCount(folder.Path("")), 0u);
    EXPECT_EQ(ExportErrorMessage(1), "Can't perform the export, error code: 1");
}

TEST(TableExportFiles, DeviceThatTakesNoBytesGivesFalseAndCodeTwo)
{
    for (const ExportFormat& format : kFormats)
    {
        // /dev/full opens fine, but every write to it fails. That failure surfaces as a false
        // return rather than a throw, and RunTableExport turns it into code 2.
        EXPECT_FALSE(format.exporter("/dev/full", ListOf({RowA()}))) << format.name;
        EXPECT_EQ(RunTableExport(format.exporter, "/dev/full", ListOf({RowA()})), 2) << format.name;
    }
    EXPECT_EQ(ExportErrorMessage(2), "Can't perform the export, error code: 2");
}

TEST(TableExportFiles, WriteThatFailsKeepsThePreviousFileAndLeavesNothingBehind)
{
    const ScratchFolder folder;
    const ScopedExportFlags flags(AllGroups());
    const std::string path = folder.Path("table");
    const CResultsList rows = ManyRows(400);
    // 100 bytes fail inside the opening text, 200 000 among the data rows
    for (const rlim_t limit : {100u, 200000u})
        for (const ExportFormat& format : kFormats)
        {
            WriteBytes(path, "previous export");
            {
                // The size limit holds only inside this block, so the reads and checks below run
                // without it.
                const FileSizeLimit limited(limit);
                EXPECT_FALSE(format.exporter(wxString::FromUTF8(path), rows)) << format.name << ", " << limit;
            }
            // The earlier content survives, and the folder still holds exactly one entry, so a
            // failed export neither truncates the old file nor leaves a partial file beside it.
            EXPECT_EQ(ReadBytes(path), "previous export") << format.name << ", " << limit;
            EXPECT_EQ(EntryCount(folder.Path("")), 1u) << format.name << ", " << limit;
        }
}

} // namespace
