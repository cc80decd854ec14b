/*
 * Writes a results export through a TableExportFormat in a fixed order: opening text, an empty
 * line, headers, each row, closing text, then a commit. ExportGroupsOn picks the column groups
 * whose flags are on at the moment of the call.
 */
#include "table/table_export_writer.h"

#include "table/results_list.h"
#include "table/table_export_error.h"

std::vector<const ExportColumnGroup*> ExportGroupsOn()
{
    std::vector<const ExportColumnGroup*> groups;
    for (const ExportColumnGroup& group : ExportColumnGroups())
        if (group.IsOn())
            groups.push_back(&group);
    return groups;
}

bool WriteTableExport(const wxString& path, const CResultsList& results, const TableExportFormat& format)
{
    ExportTextFile file(path);
    if (!file.IsOpen())
        throw kExportOpenError;
    format.WriteOpening(file);
    // The opening is checked on its own, so a file that cannot take even that much stops before
    // any rows.
    if (!file.Drain())
        return false;

    file.EndLine();
    format.WriteHeaders(file, results);
    for (const ResultRecord& row : results.Rows())
    {
        format.WriteRow(file, row);
        // Checked after each row, so a failed write ends the loop at once.
        if (file.Failed())
            return false;
    }
    format.WriteClosing(file);
    return file.Commit();
}
