#pragma once

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/string.h>

#include <memory>

// The user's settings file over the machine-wide one. Values are text, addressed by
// "Group/Name" paths. Each object reads both files once, when it is made, so that one
// object serves a whole load or save: a read looks in the user's file first and then in the
// machine-wide file; a write goes to the user's file only and stays in memory until Flush.
class SettingsFile
{
public:
    // system_config_dir holds the machine-wide "Veltrane 2.xx Platform" folder; only
    // tests pass another folder than the system's.
    explicit SettingsFile(const wxString& system_config_dir = wxS("/etc/xdg"));

    bool Read(const wxString& path, wxString& value) const;
    // False when the value cannot be kept.
    bool Write(const wxString& path, const wxString& value);
    // Puts every value written so far on disk, making the user's folder when it is missing;
    // false when the file cannot be written. The file is written as every save of the program
    // writes its file (see FileReplacement): through a symbolic link to the file it names, a
    // device in place (whose mode is never copied), a named pipe never; a new file is private
    // to the user (mode 0600 less the umask). A file that is there but could not be read is
    // never written over, so that the values it holds are not lost.
    bool Flush();

    // For the toolkit's readers and writers of whole configurations (the recent-file list):
    // the file whose values a read of path would give, the user's when it holds path, else
    // the machine-wide one when that does, else the user's; and the user's file for writing,
    // which Flush puts on disk.
    const wxConfigBase& ReadSource(const wxString& path) const;
    wxConfigBase& UserConfig() { return m_user; }

    // $XDG_CONFIG_HOME/Veltrane 2.xx Platform/settings.ini, with ~/.config when
    // XDG_CONFIG_HOME is unset, empty or not absolute.
    static wxString UserFilePath();

private:
    // Declared first so that it outlives both files: the store reports nothing, a value
    // it cannot read or write is simply left as it was.
    wxLogNull m_quiet;
    wxString m_user_path;
    // Read from the user's file by the toolkit, but never written by it: its own save would
    // replace a link by a regular file and give it the mode of whatever the link named.
    wxFileConfig m_user;
    bool m_user_file_unreadable;
    std::unique_ptr<wxFileConfig> m_system; // read from its file and never tied to it; null without one
};
