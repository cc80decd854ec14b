#pragma once

#include "dialogs/settings_backup.h"
#include "settings/calculations_settings_values.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxComboBox;
class wxTextCtrl;
struct CalculationsPreset;
enum class CalculationsField;

// The modal dialog that edits the calculation settings in place: the colour conversion, edge
// detection, supersampling, Hamming window, finite difference, LSF alignment, gamma, default
// MTF level and sensor width. OK checks the typed numbers; Cancel (and the close box) puts
// back every setting as it was when the controls were built.
class CCalculationsSettings : public wxDialog, public CCalculationsSettingsValues
{
public:
    CCalculationsSettings(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, const wxString& name = "dialog");

    // Builds the dialog's body; call once, before showing it.
    bool CreateControls();

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnDefault(wxCommandEvent& event);
    void OnISO12233(wxCommandEvent& event);

    wxComboBox* mp_color_combo = nullptr;
    wxComboBox* mp_edge_combo = nullptr;
    wxComboBox* mp_interpolation_combo = nullptr;
    wxComboBox* mp_difference_combo = nullptr;
    wxCheckBox* mp_lr_check = nullptr;
    wxCheckBox* mp_hamming_check = nullptr;
    wxCheckBox* mp_dft_check = nullptr;
    wxCheckBox* mp_lsf_align_check = nullptr;
    wxCheckBox* mp_exif_check = nullptr;
    wxTextCtrl* mp_scale_text = nullptr;
    wxTextCtrl* mp_radius_text = nullptr;
    wxTextCtrl* mp_gamma_text = nullptr;
    wxTextCtrl* mp_sensor_text = nullptr;
    wxTextCtrl* mp_mtf_text = nullptr;

private:
    void ApplyPreset(const CalculationsPreset& preset);
    void ShowComboSelections();
    wxTextCtrl* FieldText(CalculationsField field) const;

    // The fifteen settings the dialog may change, as they were when the controls were built.
    static SettingsBackup ms_backup;

    wxDECLARE_EVENT_TABLE();
};
