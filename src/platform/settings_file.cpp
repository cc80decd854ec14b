#include "platform/settings_file.h"

#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

namespace
{

const wxString kFolder = wxS("Veltrane 2.xx Platform");
const wxString kFileName = wxS("settings.ini");

wxString SettingsPathIn(const wxString& config_dir)
{
    return wxFileName(config_dir + wxS("/") + kFolder, kFileName).GetFullPath();
}

// The machine-wide file is read through a stream, so that nothing can ever be written to it.
std::unique_ptr<wxFileConfig> ReadOnlyConfig(const wxString& file)
{
    if (!wxFileName::FileExists(file))
        return nullptr;
    wxFileInputStream in(file);
    return in.IsOk() ? std::make_unique<wxFileConfig>(in) : nullptr;
}

} // namespace

// One configuration object per file: the user's alone is tied to its file.
SettingsFile::SettingsFile(const wxString& system_config_dir)
    : m_user_path(UserFilePath()),
      m_user(kFolder, wxEmptyString, m_user_path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE),
      m_system(ReadOnlyConfig(SettingsPathIn(system_config_dir)))
{
    // Values are stored and read back as given, "$" included.
    m_user.SetExpandEnvVars(false);
    if (m_system)
        m_system->SetExpandEnvVars(false);
}

bool SettingsFile::Read(const wxString& path, wxString& value) const
{
    return m_user.Read(path, &value) || (m_system && m_system->Read(path, &value));
}

bool SettingsFile::Write(const wxString& path, const wxString& value)
{
    return m_user.Write(path, value);
}

bool SettingsFile::Flush()
{
    const wxFileName file(m_user_path);
    if (!file.DirExists() && !file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    return m_user.Flush();
}

const wxConfigBase& SettingsFile::ReadSource(const wxString& path) const
{
    if (!m_user.HasEntry(path) && m_system && m_system->HasEntry(path))
        return *m_system;
    return m_user;
}

wxString SettingsFile::UserFilePath()
{
    wxString config_home;
    if (!wxGetEnv(wxS("XDG_CONFIG_HOME"), &config_home) || !wxFileName(config_home).IsAbsolute())
        config_home = wxGetHomeDir() + wxS("/.config");
    return SettingsPathIn(config_home);
}
