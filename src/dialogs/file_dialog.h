#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

// What a file dialog is asked: the same arguments as the toolkit's file dialog.
struct FileDialogRequest
{
    wxWindow* parent = nullptr;
    wxString message;
    wxString default_dir;
    wxString default_file;
    wxString wildcard;
    long style = 0; // wxFD_OPEN or wxFD_SAVE, with wxFD_MULTIPLE, wxFD_OVERWRITE_PROMPT, ...
};

// What the user chose: the full paths (one unless the style allows several; ShowFileDialog
// makes a relative one absolute) and the index of the chosen file type in the wildcard. No
// paths when the dialog was cancelled.
struct FileDialogAnswer
{
    wxArrayString paths;
    int filter_index = 0;

    bool Cancelled() const { return paths.empty(); }
};

using FileDialogFunction = std::function<FileDialogAnswer(const FileDialogRequest&)>;

// Every file dialog of the program goes through here, so that tests can answer it.
FileDialogAnswer ShowFileDialog(wxWindow* parent, const wxString& message, const wxString& default_dir,
                                const wxString& default_file, const wxString& wildcard, long style);

// The wildcard in the form the toolkit reads: the filters keep their ";" and "||" endings,
// which GTK would show as an empty pattern and an empty filter, so both are dropped. The
// toolkit's dialog gets it with its patterns matching in any case (AnyCaseWildcard).
wxString ToolkitWildcard(const wxString& wildcard);

// The path a save dialog chose, with `extension` (".vltx") added when the name has none: the
// GTK dialog adds none, whatever file type is chosen.
wxString PathWithExtension(const wxString& chosen, const wxString& extension);

// Replaces what ShowFileDialog does; an empty function puts the toolkit's dialog back.
// Returns the function replaced (empty for the toolkit's dialog).
FileDialogFunction SetFileDialogFunction(FileDialogFunction function);

// Answers every file dialog with `function` for the life of the object, then puts back what
// answered before.
class CFileDialogReplacement
{
public:
    explicit CFileDialogReplacement(FileDialogFunction function)
        : m_previous(SetFileDialogFunction(std::move(function)))
    {
    }
    ~CFileDialogReplacement() { SetFileDialogFunction(std::move(m_previous)); }
    CFileDialogReplacement(const CFileDialogReplacement&) = delete;
    CFileDialogReplacement& operator=(const CFileDialogReplacement&) = delete;

private:
    FileDialogFunction m_previous;
};
