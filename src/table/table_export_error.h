#pragma once

#include <wx/string.h>

#include <string>

class CResultsList;

// What the table export commands report: the writer throws kExportOpenError when it cannot
// open the file, and returns false when the file could not be written whole.
constexpr int kExportOpenError = 1;
constexpr int kExportWriteError = 2;

using TableExporter = bool (*)(const wxString& path, const CResultsList& results);

// Runs an exporter: 0 when the file was written, else the error code above.
int RunTableExport(TableExporter exporter, const wxString& path, const CResultsList& results);

// "Can't perform the export, error code: %d"
std::string ExportErrorMessage(int code);
