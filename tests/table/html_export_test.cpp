// The page export: header rows of the one-column groups and cells written one by one.
#include "table/html_export.h"

#include "export_fixture.h"
#include "support/scratch_folder.h"
#include "table/export_text_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

using namespace exporttest;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;

TEST(HtmlExport, FileAndChromaticAberrationSpanBothHeaderRowsLeavingTheSecondEmpty)
{
    const ScratchFolder folder;
    // Place 0 is the file name and place 4 the CA column. Both groups are one column wide, so each
    // spans both header rows.
    const ScopedExportFlags flags(OnlyGroups({0, 4}));
    const std::string path = folder.Path("table.html");
    // An empty list writes only the header rows and the table's close.
    ASSERT_TRUE(ExportHTML(wxString::FromUTF8(path), CResultsList()));
    const std::string expected = "\r\n"
                                 "  <tr>\r\n"
                                 "    <td nowrap=\"nowrap\"  class=\"bold_lt_header\" rowspan=\"2\">File</td>\r\n"
                                 "    <td nowrap=\"nowrap\"  class=\"bold_lt_header\" rowspan=\"2\">CA</td>\r\n"
                                 "  </tr>\r\n"
                                 "  <tr>\r\n"
                                 "  </tr>\r\n"
                                 "</table>\r\n";
    // find checks only this fragment and ignores the page head before it.
    EXPECT_NE(ReadBytes(path).find(expected), std::string::npos);
}

TEST(HtmlExport, NumberCellRunsOnAndAValueThatIsNotFiniteIsAnEmptyTextCell)
{
    const ScratchFolder folder;
    const std::string path = folder.Path("cells.txt");
    {
        ExportTextFile file(wxString::FromUTF8(path));
        // With a null class there is no class fragment, hence the single space before the closing
        // bracket.
        WriteHtmlNumberCell(file, nullptr, 2.0 / 3);
        // -0.124999999 is kept off the -0.125 tie, so "%.2f" gives -0.12 without doubt.
        WriteHtmlNumberCell(file, "nbold_l", -0.125 + 1e-9);
        WriteHtmlNumberCell(file, "nbold_l", std::numeric_limits<double>::infinity());
        // The cells follow one another with no break; CR LF appears only after the last one.
        ASSERT_TRUE(file.Commit());
    }
    // 2/3 and a little less than -1/8 with two decimals; no class fragment without a class
    EXPECT_EQ(ReadBytes(path), "    <td nowrap=\"nowrap\" >0.67</td>"
                               "    <td nowrap=\"nowrap\"  class=\"nbold_l\">-0.12</td>"
                               "    <td nowrap=\"nowrap\"  class=\"nbold_l\"></td>\r\n");
}

} // namespace
