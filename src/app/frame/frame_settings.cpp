/*
 * Fixes the settings keys for the main frame's pane layout and recent-file list, passing the reads
 * and writes on to SettingsFile.
 */
#include "app/frame/frame_settings.h"

#include "platform/settings_file.h"

#include <wx/filehistory.h>

namespace
{

const wxString kLayout = wxS("Layout");
// The toolkit's name of the newest entry of its recent-file list.
const wxString kFirstHistoryEntry = wxS("file1");

} // namespace

bool ReadLayout(const SettingsFile& file, wxString& layout)
{
    return file.Read(kLayout, layout);
}

bool WriteLayout(SettingsFile& file, const wxString& layout)
{
    return file.Write(kLayout, layout);
}

void LoadFileHistory(const SettingsFile& file, wxFileHistory& history)
{
    // The file that holds the first entry supplies the whole list, so entries of the user's and
    // the machine-wide file are never mixed.
    history.Load(file.ReadSource(kFirstHistoryEntry));
}

void SaveFileHistory(SettingsFile& file, wxFileHistory& history)
{
    // The list always goes to the user's configuration, whichever file it was loaded from.
    history.Save(file.UserConfig());
}
