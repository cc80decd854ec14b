/*
 * Builds an absolute path by appending the components of a relative path, without the "." ones, to
 * the current folder.
 */
#include "platform/absolute_path.h"

#include <wx/filefn.h>
#include <wx/tokenzr.h>

wxString AbsolutePath(const wxString& path)
{
    if (path.empty() || path.StartsWith("/"))
        return path;
    wxString absolute = wxGetCwd();
    if (absolute.empty()) // the current folder is gone: nothing to take the path from
        return path;
    // wxTOKEN_STRTOK skips empty tokens, so repeated slashes collapse: "a//b" appends "a" and then
    // "b".
    wxStringTokenizer parts(path, "/", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (part == ".")
            continue;
        if (!absolute.EndsWith("/"))
            absolute += "/";
        absolute += part;
    }
    return absolute;
}
