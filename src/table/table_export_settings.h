#pragma once

#include "settings/table_export_settings_values.h"

#include <wx/dialog.h>

// The modal dialog in which the user chooses the column groups of the table exports: one
// check box per flag, editing the flag itself, and the presets "Default", "MTF" and "All",
// which change the flags at once. Cancel (and the close box) puts back the flags as they
// were when the controls were built. Nothing is stored here; the flags are saved at exit.
class CTableExportSettings : public wxDialog, public CTableExportSettingsValues
{
public:
    explicit CTableExportSettings(wxWindow* parent, wxWindowID id = wxID_ANY,
                                  const wxString& title = "Table export settings",
                                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                  long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                                  const wxString& name = wxDialogNameStr);

    // Builds the check boxes, the preset buttons and OK and Cancel, and takes the backup.
    bool CreateControls();

private:
    void OnDefault(wxCommandEvent& event);
    void OnMTF(wxCommandEvent& event);
    void OnAll(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
