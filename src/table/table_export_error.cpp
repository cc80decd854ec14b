/*
 * Runs an exporter and reduces its bool result or thrown int to one code, 0 for success, then
 * formats that code for the user.
 */
#include "table/table_export_error.h"

#include "platform/c_format.h"

int RunTableExport(TableExporter exporter, const wxString& path, const CResultsList& results)
{
    try
    {
        return exporter(path, results) ? 0 : kExportWriteError;
    }
    catch (int code)
    {
        return code;
    }
}

std::string ExportErrorMessage(int code)
{
    return FormatC("Can't perform the export, error code: %d", code);
}
