#pragma once

#include <wx/string.h>

class CResultsList;
class ExportTextFile;

// Writes the results list, in list order, as an XML Spreadsheet 2003 workbook with one
// sheet "Data": two header rows, then one row per results row, with the column groups
// that the export settings switch on. Throws kExportOpenError when the file cannot be
// opened; false when it could not be written whole, the previous file then staying.
bool ExportExcelXML(const wxString& path, const CResultsList& results);

// Writes the next generated style " <Style ss:ID="sN">" of an export, counted from 1 by
// style_count, with border weights left, top, right, bottom, `decimals` decimals (at most 8)
// and bold or not, each only where it differs from the Default style; returns N, or -1,
// writing nothing, when there is no file.
int WriteExcelStyle(ExportTextFile* file, int& style_count, int left, int top, int right, int bottom, int decimals,
                    bool bold);

// Writes one number cell with style sN, preceded by ss:Index when index is above 0; a value
// that is not finite becomes an empty text cell with the same style.
void WriteExcelNumberCell(ExportTextFile& file, int index, int style, double value);
