#include "platform/settings_file.h"

#include "platform/file_replacement.h"
#include "platform/regular_file.h"

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <string>

namespace
{

const wxString kFolder = wxS("Veltrane 2.xx Platform");
const wxString kFileName = wxS("settings.ini");

wxString SettingsPathIn(const wxString& config_dir)
{
    return wxFileName(config_dir + wxS("/") + kFolder, kFileName).GetFullPath();
}

// Whether the file is there but cannot be read (a file of mode 0200, say), so that the
// toolkit read nothing from it.
bool IsUnreadable(const wxString& file)
{
    if (!IsRegularFile(file.fn_str()))
        return false;
    std::FILE* in = OpenRegularFileForReading(file.fn_str());
    if (in)
        std::fclose(in);
    return !in;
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
      m_user_file_unreadable(IsUnreadable(m_user_path)),
      m_system(ReadOnlyConfig(SettingsPathIn(system_config_dir)))
{
    m_user.DisableAutoSave();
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
    if (m_user_file_unreadable || (!file.DirExists() && !file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)))
        return false;
    wxMemoryOutputStream text;
    if (!m_user.Save(text, wxConvUTF8))
        return false;
    std::string bytes(text.GetLength(), '\0');
    text.CopyTo(bytes.data(), bytes.size());
    return ReplaceFileContent(m_user_path, bytes, 0600) == FileWriteResult::Written;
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
