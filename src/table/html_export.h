#pragma once

#include <wx/string.h>

class CResultsList;
class ExportTextFile;

// Writes the results list, in list order, as an XHTML 1.0 Transitional page with one table:
// two header rows, then one row per results row, with the column groups that the export
// settings switch on, and a closing link to the maker's web site. Throws kExportOpenError
// when the file cannot be opened; false when it could not be written whole, the previous
// file then staying.
bool ExportHTML(const wxString& path, const CResultsList& results);

// Writes one number cell with two decimals, with the class when one is given, and no line
// end: number cells run on in one line. A value that is not finite becomes an empty text
// cell, which ends its line.
void WriteHtmlNumberCell(ExportTextFile& file, const char* css_class, double value);
