/*
 * Shows a file dialog, or a function set in its place through SetFileDialogFunction, and makes
 * each returned path absolute. The toolkit dialog gets the wildcard through ToolkitWildcard, then
 * AnyCaseWildcard. Its answer holds no path when not confirmed, every path when several may be
 * picked, and otherwise one path if it is not empty.
 */
#include "dialogs/file_dialog.h"

#include "platform/absolute_path.h"
#include "platform/any_case_wildcard.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace
{

FileDialogAnswer ShowToolkitFileDialog(const FileDialogRequest& request)
{
    wxFileDialog dialog(request.parent, request.message, request.default_dir, request.default_file,
                        AnyCaseWildcard(ToolkitWildcard(request.wildcard)), request.style);
    FileDialogAnswer answer;
    if (dialog.ShowModal() != wxID_OK)
        return answer;
    if (request.style & wxFD_MULTIPLE)
        dialog.GetPaths(answer.paths);
    else if (!dialog.GetPath().empty())
        answer.paths.Add(dialog.GetPath());
    // Set only on OK; a dismissed dialog leaves the answer's default index.
    answer.filter_index = dialog.GetFilterIndex();
    return answer;
}

FileDialogFunction& Replacement()
{
    // A function-local static, so it exists on first use and all callers share it.
    static FileDialogFunction replacement;
    return replacement;
}

} // namespace

wxString ToolkitWildcard(const wxString& wildcard)
{
    wxString stripped;
    for (size_t i = 0; i < wildcard.length(); ++i)
    {
        // A ';' is dropped only when the pattern list ends there. For example,
        // "Images|*.png;*.jpg;|" loses the last ';', then the trailing '|', giving
        // "Images|*.png;*.jpg".
        const bool ends_patterns = i + 1 == wildcard.length() || wildcard[i + 1] == '|';
        if (!(wildcard[i] == ';' && ends_patterns))
            stripped += wildcard[i];
    }
    while (stripped.EndsWith("|"))
        stripped.RemoveLast();
    return stripped;
}

FileDialogAnswer ShowFileDialog(wxWindow* parent, const wxString& message, const wxString& default_dir,
                                const wxString& default_file, const wxString& wildcard, long style)
{
    const FileDialogRequest request{parent, message, default_dir, default_file, wildcard, style};
    FileDialogAnswer answer = Replacement() ? Replacement()(request) : ShowToolkitFileDialog(request);
    for (wxString& path : answer.paths)
        path = AbsolutePath(path);
    return answer;
}

FileDialogFunction SetFileDialogFunction(FileDialogFunction function)
{
    // Returning the previous function lets a caller put it back later.
    FileDialogFunction previous = Replacement();
    Replacement() = std::move(function);
    return previous;
}

wxString PathWithExtension(const wxString& chosen, const wxString& extension)
{
    // The extension is appended as given, dot included, and only when the name has none: "chart"
    // with ".png" gives "chart.png", while "chart.tif" stays unchanged.
    return wxFileName(chosen).HasExt() ? chosen : chosen + extension;
}
