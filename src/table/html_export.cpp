#include "table/html_export.h"

#include "platform/c_format.h"
#include "table/export_markup_text.h"
#include "table/maker_web_site.h"
#include "table/table_export_writer.h"

#include <cmath>
#include <string>

namespace
{

const char* const kOpeningLines[] = {
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />",
    "<title>Veltrane measurements</title>",
    "<style type=\"text/css\">",
    "",
    "<!--",
    "body,td,th {",
    "\tfont-family: Arial, sans-serif;",
    "\tfont-size: 13px;",
    "\tcolor: #000000;",
    "\tborder: 0px solid #000000;",
    "}",
    ".bold_lt_header {",
    "\tborder-top-width: 2px;",
    "\tborder-left-width: 2px;",
    "}",
    ".bold_l1t_header {",
    "\tborder-top-width: 2px;",
    "\tborder-left-width: 1px;",
    "}",
    ".nbold_l {",
    "\tborder-top-width: 2px;",
    "\tborder-left-width: 1px;",
    "}",
    "-->",
    "",
    "</style>",
    "</head>",
    "",
    "<body>",
    "<table width=\"100%\" border=\"0\" cellpadding=\"2\" cellspacing=\"0\" style=\"border-right: black 2px solid; "
    "border-bottom: black 2px solid\">",
};

// The first cell of every group, in every row, and the first-row titles.
const char kGroupStart[] = "bold_lt_header";
// The other header cells of a group.
const char kHeaderInside[] = "bold_l1t_header";
// The other data cells of a group.
const char kDataInside[] = "nbold_l";

// "    <td nowrap="nowrap" ", then the class with a blank before it, so two blanks stand
// between them.
void PutCellStart(ExportTextFile& file, const char* css_class)
{
    file.Put("    <td nowrap=\"nowrap\" ");
    if (css_class)
    {
        file.Put(" class=\"");
        file.Put(css_class);
        file.Put("\"");
    }
}

// A text cell ends its line; span is "colspan" or "rowspan" with count, or none.
void WriteTextCell(ExportTextFile& file, const char* css_class, const char* span, int count, const wxString& text)
{
    PutCellStart(file, css_class);
    if (span)
        file.Put(std::string(" ") + span + "=\"" + std::to_string(count) + "\"");
    file.Put(">");
    file.Put(AsciiXmlText(text));
    file.PutLine("</td>");
}

// A number with `decimals` decimals, running on in its line; one that is not finite
// becomes an empty text cell. Whole numbers are written with none, as "%d" writes them:
// every whole-number column holds a 32-bit integer, which a double holds exactly.
void WriteFixedCell(ExportTextFile& file, const char* css_class, double value, int decimals)
{
    if (!std::isfinite(value))
    {
        WriteTextCell(file, css_class, nullptr, 0, wxString());
        return;
    }
    PutCellStart(file, css_class);
    file.Put(">" + FormatFixedC(value, decimals) + "</td>");
}

void StartRow(ExportTextFile& file)
{
    file.PutLine("  <tr>");
}

// After a number cell the row's end follows on the same line.
void EndRow(ExportTextFile& file)
{
    file.PutLine("  </tr>");
}

class HtmlFormat : public TableExportFormat
{
public:
    void WriteOpening(ExportTextFile& file) const override
    {
        for (const char* line : kOpeningLines)
            file.PutLine(line);
    }

    void WriteHeaders(ExportTextFile& file, const CResultsList&) const override
    {
        WriteTitleRow(file);
        WriteHeaderRow(file);
    }

    void WriteRow(ExportTextFile& file, const ResultRecord& row) const override
    {
        StartRow(file);
        for (const ExportColumnGroup* group : m_groups)
            for (size_t c = 0; c < group->columns.size(); ++c)
            {
                const ExportColumn& column = group->columns[c];
                const char* css_class = c == 0 ? kGroupStart : kDataInside;
                switch (column.kind)
                {
                case ExportCellKind::Text:
                    WriteTextCell(file, css_class, nullptr, 0, column.text(row));
                    break;
                case ExportCellKind::Integer:
                    WriteFixedCell(file, css_class, column.number(row), 0);
                    break;
                case ExportCellKind::Number:
                    WriteHtmlNumberCell(file, css_class, column.number(row));
                    break;
                }
            }
        EndRow(file);
    }

    void WriteClosing(ExportTextFile& file) const override
    {
        file.PutLine("</table>");
        file.PutLine("<a href=\"" + MakerWebSite() + "\"><i>" + kMakerWebHost + "</i></a>");
        file.PutLine("</body>");
        file.PutLine("</html>");
    }

private:
    void WriteTitleRow(ExportTextFile& file) const
    {
        StartRow(file);
        for (const ExportColumnGroup* group : m_groups)
            for (size_t t = 0; t < group->titles.size(); ++t)
            {
                const ExportTitle& title = group->titles[t];
                const char* css_class = t == 0 ? kGroupStart : kHeaderInside;
                if (group->titled_in_both_rows)
                    WriteTextCell(file, css_class, "rowspan", 2, title.page_text);
                else
                    WriteTextCell(file, css_class, "colspan", title.columns, title.page_text);
            }
        EndRow(file);
    }

    void WriteHeaderRow(ExportTextFile& file) const
    {
        StartRow(file);
        for (const ExportColumnGroup* group : m_groups)
            for (size_t h = 0; h < group->headers.size(); ++h)
            {
                const ExportHeader& header = group->headers[h];
                WriteTextCell(file, h == 0 ? kGroupStart : kHeaderInside, header.over_pair ? "colspan" : nullptr, 2,
                              header.page_text);
            }
        EndRow(file);
    }

    const std::vector<const ExportColumnGroup*> m_groups = ExportGroupsOn();
};

} // namespace

void WriteHtmlNumberCell(ExportTextFile& file, const char* css_class, double value)
{
    WriteFixedCell(file, css_class, value, 2);
}

bool ExportHTML(const wxString& path, const CResultsList& results)
{
    return WriteTableExport(path, results, HtmlFormat());
}
