#pragma once

#include "dialogs/settings_backup.h"
#include "settings/chess_board_settings_values.h"

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
enum class ChessBoardField;

// The modal dialog that renders a chessboard test chart: it edits the chart's size, cell
// counts, grey levels, angle and antialiasing, and on OK renders the chart and offers to
// save it. Cancel (and the close box) puts back the eight settings as they were when the
// controls were built.
class CChessBoardSettings : public wxDialog, public CChessBoardSettingsValues
{
public:
    CChessBoardSettings(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(353, 242), long style = wxDEFAULT_DIALOG_STYLE,
                        const wxString& name = "dialog");
    ~CChessBoardSettings() override;

    // Builds the dialog's body; call once, before showing it.
    bool CreateControls();

    // "chart%dx%d_%d_%d(%.1fdeg)" of the current settings.
    static wxString MakeDefaultFileName();

    virtual void OnOK(wxCommandEvent& event);
    virtual void OnCancel(wxCommandEvent& event);
    virtual void OnDefault(wxCommandEvent& event);

    wxPanel* mp_panel = nullptr;
    wxStaticText* mp_w_label = nullptr;
    wxTextCtrl* mp_w_text = nullptr;
    wxStaticText* mp_h_label = nullptr;
    wxTextCtrl* mp_h_text = nullptr;
    wxTextCtrl* mp_cw_text = nullptr;
    wxTextCtrl* mp_ch_text = nullptr;
    wxStaticText* mp_shadow_label = nullptr;
    wxTextCtrl* mp_shadow_text = nullptr;
    wxStaticText* mp_hilight_label = nullptr;
    wxTextCtrl* mp_hilight_text = nullptr;
    wxStaticText* mp_angle_label = nullptr;
    wxTextCtrl* mp_angle_text = nullptr;
    wxCheckBox* mp_antialias_check = nullptr;
    wxStaticLine* mp_line = nullptr;
    wxButton* mp_ok_button = nullptr;
    wxButton* mp_cancel_button = nullptr;
    wxButton* mp_default_button = nullptr;

private:
    wxTextCtrl* FieldText(ChessBoardField field) const;
    // Renders the chart and saves it where the user chooses; false when the dialog stays open.
    bool RenderAndSave();

    static SettingsBackup ms_backup;
};
