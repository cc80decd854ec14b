#pragma once

#include <wx/string.h>

class SettingsFile;
class wxFileHistory;

// What the main frame keeps at the top of the settings file besides "Size", "Pos", "Max" and
// "Build", which go through the typed routines: its pane layout and its recent-file list.
// Reads look in the user's file first, then in the machine-wide one; writes go to the
// user's file when the caller flushes it.

// "Layout": false, leaving layout as it was, when none is stored.
bool ReadLayout(const SettingsFile& file, wxString& layout);
bool WriteLayout(SettingsFile& file, const wxString& layout);

// The recent-file list as the toolkit stores it: "file1", "file2", ..., the newest first.
// Loading takes the user's list, or the machine-wide one when the user's file holds none.
void LoadFileHistory(const SettingsFile& file, wxFileHistory& history);
void SaveFileHistory(SettingsFile& file, wxFileHistory& history);
