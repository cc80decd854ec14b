#pragma once

#include "table/export_column_groups.h"
#include "table/export_text_file.h"

#include <vector>

class CResultsList;

// One table export format: what it writes before, for and after the rows.
class TableExportFormat
{
public:
    virtual ~TableExportFormat() = default;

    virtual void WriteOpening(ExportTextFile& file) const = 0;
    // After the opening text and an empty line: everything up to the first row.
    virtual void WriteHeaders(ExportTextFile& file, const CResultsList& results) const = 0;
    virtual void WriteRow(ExportTextFile& file, const ResultRecord& row) const = 0;
    virtual void WriteClosing(ExportTextFile& file) const = 0;
};

// The groups whose flag is on, in file order, as they stand now.
std::vector<const ExportColumnGroup*> ExportGroupsOn();

// Writes the results list in the format: throws kExportOpenError when the file cannot be
// opened; writes the opening text and checks it at once; then the rest, stopping at the
// first failed write. False when anything failed, the previous file then staying.
bool WriteTableExport(const wxString& path, const CResultsList& results, const TableExportFormat& format);
