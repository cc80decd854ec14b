#pragma once

#include "document/result_record.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// The column groups that both table exports write, in file order, each switched on by one
// flag of CTableExportSettings: their header texts, their columns and the row values behind
// them. The spreadsheet and the page differ only in tags and in how they show a number.

// How a format writes a cell: text, a whole number or a number with decimals.
enum class ExportCellKind
{
    Text,
    Integer,
    Number
};

// How the spreadsheet shows a value inside its group, where the group's borders do not
// decide it: with the group's format, with no decimals or with one.
enum class SheetFormat
{
    Group,
    Whole,
    OneDecimal
};

struct ExportColumn
{
    ExportCellKind kind = ExportCellKind::Number;
    SheetFormat sheet_format = SheetFormat::Group;
    std::function<double(const ResultRecord&)> number; // Integer and Number columns
    std::function<wxString(const ResultRecord&)> text;  // Text columns
};

// Which borders the spreadsheet draws around a second-row header: by its place in the
// group (opening, inside, closing) or as given.
enum class HeaderBorders
{
    ByPlace,
    Inside,
    Opening,
    Closing
};

// A title of the first header row, over `columns` columns.
struct ExportTitle
{
    std::string text;
    std::string page_text; // the page's own wording
    int columns = 1;
};

// A header of the second row, over one column or over a pair (c/p or pixels, then per
// picture height).
struct ExportHeader
{
    std::string text;
    std::string page_text;
    bool over_pair = false;
    HeaderBorders borders = HeaderBorders::ByPlace;
};

struct ExportColumnGroup
{
    const bool* flag = nullptr;
    // A one-column group whose title stands in both header rows ("File", "Chr. aberr.").
    bool titled_in_both_rows = false;
    // Figures per colour channel, "R", "G", "B" and "Y" (the groups after the chromatic
    // aberration).
    bool per_channel = false;
    std::vector<ExportTitle> titles;
    std::vector<ExportHeader> headers;
    std::vector<ExportColumn> columns;
    std::vector<double> sheet_widths; // may be none: the reader's default width

    bool IsOn() const { return *flag; }
};

// The thirteen groups, in file order.
const std::vector<ExportColumnGroup>& ExportColumnGroups();

// "1/%d" with the exposure denominator, "N/A" when it is 0 (unknown).
wxString FormatExposureText(const ResultRecord& row);

// Two characters from the thirds of the image in which the ROI lies: "lt", "l ", "lb",
// " t", "c ", " b", "rt", "r ", "rb".
wxString FormatPositionCode(int hpos, int vpos);
