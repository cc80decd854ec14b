// The spreadsheet export: where the second header row's indices fall, the generated styles
// and the cells written one by one.
#include "table/excel_xml_export.h"

#include "export_fixture.h"
#include "support/scratch_folder.h"
#include "table/export_text_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace exporttest;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;

// The lines of each <Row> element, in file order.
std::vector<std::vector<std::string>> SheetRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(WithLfLineEnds(text));
    std::string line;
    bool in_row = false;
    while (std::getline(lines, line))
    {
        if (line == "  <Row ss:Height=\"13.50\">")
        {
            rows.emplace_back();
            in_row = true;
        }
        else if (line == "  </Row>")
            in_row = false;
        else if (in_row)
            rows.back().push_back(line);
    }
    return rows;
}

std::vector<std::vector<std::string>> ExportedRows(const ExportFlags& flags, const std::vector<ResultRecord>& rows)
{
    const ScratchFolder folder;
    const ScopedExportFlags scoped(flags);
    const std::string path = folder.Path("table.xml");
    EXPECT_TRUE(ExportExcelXML(wxString::FromUTF8(path), ListOf(rows)));
    return SheetRows(ReadBytes(path));
}

// A title that spans both header rows leaves its column out of the second row, so the
// first cell there names its column; the first curve group carries the index as well.
TEST(ExcelXmlExport, FirstCellOfTheSecondHeaderRowNamesItsColumn)
{
    const struct
    {
        ExportFlags flags;
        const char* first_cell;
    } cases[] = {
        // "File" takes column 1, so "R" of MTF50 starts in column 2, heading two columns
        {OnlyGroups({0, 5}),
         "    <Cell ss:Index=\"2\"  ss:MergeAcross=\"1\"  ss:StyleID=\"s7\" ><Data ss:Type=\"String\">R</Data></Cell>"},
        // no file column: EXIF starts in column 1
        {OnlyGroups({1}), "    <Cell ss:Index=\"1\"  ss:StyleID=\"s7\" ><Data ss:Type=\"String\">Make</Data></Cell>"},
        // the chromatic aberration takes column 1, MTF50 starts in column 2
        {OnlyGroups({4, 5}),
         "    <Cell ss:Index=\"2\"  ss:MergeAcross=\"1\"  ss:StyleID=\"s7\" ><Data ss:Type=\"String\">R</Data></Cell>"},
    };
    for (const auto& c : cases)
    {
        const auto rows = ExportedRows(c.flags, {RowA()});
        ASSERT_EQ(rows.size(), 3u);
        ASSERT_FALSE(rows[1].empty());
        EXPECT_EQ(rows[1].front(), c.first_cell);
    }
}

TEST(ExcelXmlExport, IndexFollowsTheChromaticAberrationColumnAndThenStops)
{
    // file 1, ROI 2 to 4, chromatic aberration 5, so the user-level group starts in column 6;
    // the Nyquist group after it carries no index
    const auto rows = ExportedRows(OnlyGroups({0, 2, 4, 6, 8}), {RowA()});
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string>& header = rows[1];
    ASSERT_EQ(header.size(), 3u + 5u + 4u);
    EXPECT_EQ(header[3], "    <Cell ss:Index=\"6\"  ss:StyleID=\"s7\" ><Data ss:Type=\"String\">MTF</Data></Cell>");
    EXPECT_EQ(header[8], "    <Cell ss:StyleID=\"s7\" ><Data ss:Type=\"String\">R</Data></Cell>");
}

TEST(ExcelXmlExport, DataRowHasOneCellPerColumnOfTheGroupsOn)
{
    // the file name, then MTF50's R, G, B, Y in c/p and LPH
    const auto rows = ExportedRows(OnlyGroups({0, 5}), {RowA(), RowB()});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].size(), 9u);
    EXPECT_EQ(rows[3].size(), 9u);
}

// Only what differs from Default (no borders, not bold, two decimals) is written.
TEST(ExcelXmlExport, GeneratedStyleWritesWhatDiffersFromDefault)
{
    const ScratchFolder folder;
    const std::string path = folder.Path("styles.txt");
    {
        ExportTextFile file(wxString::FromUTF8(path));
        int count = 0;
        EXPECT_EQ(WriteExcelStyle(&file, count, 0, 0, 0, 0, 2, false), 1);
        EXPECT_EQ(WriteExcelStyle(&file, count, 0, 3, 0, 0, 3, true), 2);
        EXPECT_EQ(WriteExcelStyle(&file, count, 0, 0, 0, 0, 12, false), 3); // at most 8 decimals
        EXPECT_EQ(WriteExcelStyle(nullptr, count, 1, 1, 1, 1, 0, false), -1);
        EXPECT_EQ(count, 3);
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadBytes(path), " <Style ss:ID=\"s1\">\r\n"
                               " </Style>\r\n"
                               " <Style ss:ID=\"s2\">\r\n"
                               "  <Borders>\r\n"
                               "   <Border ss:Position=\"Top\" ss:LineStyle=\"Continuous\" ss:Weight=\"3\"/>\r\n"
                               "  </Borders>\r\n"
                               "  <Font  ss:Bold=\"1\"/>\r\n"
                               "  <NumberFormat ss:Format=\"0.000\"/>\r\n"
                               " </Style>\r\n"
                               " <Style ss:ID=\"s3\">\r\n"
                               "  <NumberFormat ss:Format=\"0.00000000\"/>\r\n"
                               " </Style>\r\n");
}

TEST(ExcelXmlExport, NumberCellWithIndexAndNotFiniteValues)
{
    const ScratchFolder folder;
    const std::string path = folder.Path("cells.txt");
    {
        ExportTextFile file(wxString::FromUTF8(path));
        WriteExcelNumberCell(file, 3, 10, 1.0 / 3);
        WriteExcelNumberCell(file, 0, 9, -std::numeric_limits<double>::infinity());
        WriteExcelNumberCell(file, 0, 8, std::numeric_limits<double>::quiet_NaN());
        ASSERT_TRUE(file.Commit());
    }
    // 1/3 with six decimals
    EXPECT_EQ(ReadBytes(path),
              "    <Cell ss:Index=\"3\"  ss:StyleID=\"s10\" ><Data ss:Type=\"Number\">0.333333</Data></Cell>\r\n"
              "    <Cell ss:StyleID=\"s9\" ><Data ss:Type=\"String\"></Data></Cell>\r\n"
              "    <Cell ss:StyleID=\"s8\" ><Data ss:Type=\"String\"></Data></Cell>\r\n");
}

} // namespace
