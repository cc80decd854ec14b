#pragma once

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/string.h>

#include <memory>

// The user's settings file over the machine-wide one. Values are text, addressed by
// "Group/Name" paths; a read looks in the user's file first and then in the
// machine-wide file, a write goes to the user's file only and is on disk when it
// returns. Each object reads the files when it is made: make one per access.
class SettingsFile
{
public:
    // system_config_dir holds the machine-wide "Veltrane 2.xx Platform" folder; only
    // tests pass another folder than the system's.
    explicit SettingsFile(const wxString& system_config_dir = wxS("/etc/xdg"));

    bool Read(const wxString& path, wxString& value) const;
    bool Write(const wxString& path, const wxString& value);

    // $XDG_CONFIG_HOME/Veltrane 2.xx Platform/settings.ini, with ~/.config when
    // XDG_CONFIG_HOME is unset, empty or not absolute.
    static wxString UserFilePath();

private:
    // Declared first so that it outlives both files: the store reports nothing, a value
    // it cannot read or write is simply left as it was (the files flush again on destruction).
    wxLogNull m_quiet;
    wxString m_user_path;
    wxFileConfig m_user;
    std::unique_ptr<wxFileConfig> m_system; // read from its file and never tied to it; null without one
};
