/*
 * Builds and runs the modal dialog for the calculation settings, which are class-wide values that
 * the controls read and write directly. The check boxes and the scale and default-MTF fields are
 * bound through wx validators. The four combo boxes and the radius, gamma and sensor-width fields
 * are filled and read by hand. OK stores the combos, transfers the bound controls and parses the
 * five fields, closing the dialog only when all of them pass. Cancel restores the snapshot taken
 * in CreateControls, and the two preset buttons rewrite the method settings and redisplay them
 * without closing the dialog.
 */
#include "dialogs/calculations_settings.h"

#include "dialogs/calculations_entry.h"
#include "dialogs/calculations_presets.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/entry_error_box.h"
#include "platform/c_format.h"
#include "table/maker_web_site.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valnum.h>

#include <initializer_list>

// Static, so it holds the values taken by the last CreateControls, which OnCancel restores.
SettingsBackup CCalculationsSettings::ms_backup;

wxBEGIN_EVENT_TABLE(CCalculationsSettings, wxDialog)
    EVT_BUTTON(wxID_OK, CCalculationsSettings::OnOK)
    EVT_BUTTON(wxID_CANCEL, CCalculationsSettings::OnCancel)
    EVT_BUTTON(ID_DEFAULT_SETTINGS, CCalculationsSettings::OnDefault)
    EVT_BUTTON(ID_ISO12233_SETTINGS, CCalculationsSettings::OnISO12233)
wxEND_EVENT_TABLE()

namespace
{

// Read-only, so only a listed item can be chosen. The item's index is the stored value, so the
// item order must match what each setting value means.
wxComboBox* MakeCombo(wxWindow* parent, std::initializer_list<const char*> items)
{
    wxArrayString choices;
    for (const char* item : items)
        choices.Add(item);
    return new wxComboBox(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, choices,
                          wxCB_DROPDOWN | wxCB_READONLY, wxDefaultValidator, "comboBox");
}

// The item whose index is the setting; none for a stored value without an item.
void ShowChoice(wxComboBox& combo, int32_t setting)
{
    // A stored value with no item, such as 5 in a three-item box, shows no selection. The sign
    // test comes before the unsigned cast.
    combo.SetSelection(setting >= 0 && static_cast<unsigned>(setting) < combo.GetCount() ? setting : wxNOT_FOUND);
}

// The chosen item's index; with no item chosen the setting keeps its stored value.
void StoreChoice(const wxComboBox& combo, int32_t& setting)
{
    // Together with ShowChoice, this keeps such a stored value unchanged through OK.
    if (combo.GetSelection() != wxNOT_FOUND)
        setting = combo.GetSelection();
}

wxCheckBox* MakeCheck(wxWindow* parent, const char* label, bool& setting)
{
    // The validator copies the bool to the box on TransferDataToWindow and back on
    // TransferDataFromWindow. The settings are class-wide, so the bound address outlives the
    // dialog.
    return new wxCheckBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&setting),
                          "check");
}

wxTextCtrl* MakeText(wxWindow* parent, const wxValidator& validator = wxDefaultValidator)
{
    return new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, validator, "text");
}

wxStaticText* MakeLabel(wxWindow* parent, const char* label)
{
    return new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
}

// A label and its field side by side, both centred vertically.
wxBoxSizer* LabelledField(wxWindow* parent, const char* label, wxTextCtrl* field)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakeLabel(parent, label), 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

// The decimals become the precision of %.*f, so Fixed(1, 40.0) gives 40.0 and Fixed(2, 40.0) gives
// 40.00.
wxString Fixed(int decimals, double value) { return FormatC("%.*f", decimals, value); }

} // namespace

CCalculationsSettings::CCalculationsSettings(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

bool CCalculationsSettings::CreateControls()
{
    // Taken before any control exists, so Cancel returns these values even after a preset or a
    // failed OK has written the settings.
    ms_backup = SettingsBackup(Subsampling, HammingR, Interpolation, LinearRegression, LSFMaxAlign, HammingOn,
                               EdgeDetection, ColorConversion, DifferenceSheme, DefaultGamma, DFTCorrection,
                               DefaultDesharp, DefaultMTF, mSensorWidth, mUseEXIFData);
    UpdateSettingsTexts();

    auto* left = new wxBoxSizer(wxVERTICAL);

    auto* color_box = new wxStaticBoxSizer(wxVERTICAL, this, "Color conversion");
    mp_color_combo = MakeCombo(color_box->GetStaticBox(), {"BT.601", "BT.709"});
    color_box->Add(mp_color_combo, 0, wxEXPAND);
    left->Add(color_box, 0, wxEXPAND);
    left->AddSpacer(4);

    auto* edge_box = new wxStaticBoxSizer(wxVERTICAL, this, "Edge detection");
    wxWindow* edge_parent = edge_box->GetStaticBox();
    mp_edge_combo = MakeCombo(edge_parent, {"Centroid", "Intensity based", "Centroid + Hamming"});
    mp_lr_check = MakeCheck(edge_parent, "Linear regression", LinearRegression);
    edge_box->Add(mp_edge_combo, 0, wxEXPAND);
    edge_box->AddSpacer(3);
    edge_box->Add(mp_lr_check, 0, wxEXPAND);
    left->Add(edge_box, 0, wxEXPAND);
    left->AddSpacer(4);

    auto* sampling_box = new wxStaticBoxSizer(wxVERTICAL, this, "Supersampling");
    wxWindow* sampling_parent = sampling_box->GetStaticBox();
    // The integer validator writes Subsampling only on transfer, and OK still parses the text
    // itself to check its range.
    mp_scale_text = MakeText(sampling_parent, wxIntegerValidator<int>(&Subsampling));
    mp_interpolation_combo = MakeCombo(sampling_parent, {"Linear interpolation", "Nearest neighbor"});
    // The label repeats kScaleMin and kScaleMax, so the label and the constants must change
    // together.
    sampling_box->Add(LabelledField(sampling_parent, "Scale [4..20]:", mp_scale_text), 0, wxEXPAND);
    sampling_box->AddSpacer(4);
    sampling_box->Add(mp_interpolation_combo, 0, wxEXPAND);
    left->Add(sampling_box, 0, wxEXPAND);
    left->AddSpacer(4);

    // Has no validator: the gamma text is set with two decimals and parsed as a real number on OK.
    mp_gamma_text = MakeText(this);
    left->Add(LabelledField(this, "Gamma [0.15..6]:", mp_gamma_text), 0, wxEXPAND);
    left->AddSpacer(4);
    left->Add(MakeLabel(this, "(e.g. set gamma 1/2.2 for sRGB)"), 0, wxALIGN_RIGHT);
    left->AddSpacer(4);
    mp_mtf_text = MakeText(this, wxIntegerValidator<int>(&DefaultMTF));
    left->Add(LabelledField(this, "Default MTF [0..100]:", mp_mtf_text), 0, wxEXPAND);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->AddSpacer(17);
    auto* presets = new wxBoxSizer(wxHORIZONTAL);
    presets->Add(new wxButton(this, ID_DEFAULT_SETTINGS, "Default", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button"),
                 1, wxEXPAND);
    presets->Add(new wxButton(this, ID_ISO12233_SETTINGS, "ISO 12233", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button"),
                 1, wxEXPAND);
    right->Add(presets, 0, wxEXPAND);
    right->AddSpacer(7);

    auto* hamming_box = new wxStaticBoxSizer(wxVERTICAL, this, "Hamming window");
    wxWindow* hamming_parent = hamming_box->GetStaticBox();
    mp_radius_text = MakeText(hamming_parent);
    mp_hamming_check = MakeCheck(hamming_parent, "On", HammingOn);
    auto* radius_row = new wxBoxSizer(wxHORIZONTAL);
    radius_row->Add(MakeLabel(hamming_parent, "Radius [4..500]:"), 0, wxALIGN_CENTER_VERTICAL);
    radius_row->AddSpacer(6);
    radius_row->AddStretchSpacer();
    radius_row->Add(mp_radius_text, 0, wxALIGN_CENTER_VERTICAL);
    radius_row->AddSpacer(6);
    hamming_box->Add(radius_row, 0, wxEXPAND);
    hamming_box->Add(mp_hamming_check, 0, wxEXPAND);
    right->Add(hamming_box, 0, wxEXPAND);

    auto* difference_box = new wxStaticBoxSizer(wxVERTICAL, this, "Finite difference");
    wxWindow* difference_parent = difference_box->GetStaticBox();
    mp_difference_combo = MakeCombo(difference_parent, {"[-1, 1]", "[-1, 0, 1]"});
    mp_dft_check = MakeCheck(difference_parent, "DTF correction", DFTCorrection);
    difference_box->Add(mp_difference_combo, 0, wxEXPAND);
    difference_box->AddSpacer(4);
    difference_box->Add(mp_dft_check, 0, wxEXPAND);
    right->Add(difference_box, 0, wxEXPAND);
    right->AddSpacer(6);
    mp_lsf_align_check = MakeCheck(this, "Shift to the peak of LSF", LSFMaxAlign);
    right->Add(mp_lsf_align_check, 0, wxEXPAND);
    right->AddSpacer(6);

    auto* sensor_box = new wxStaticBoxSizer(wxVERTICAL, this, "Sensor");
    wxWindow* sensor_parent = sensor_box->GetStaticBox();
    mp_exif_check = MakeCheck(sensor_parent, "Get width from EXIF data", mUseEXIFData);
    mp_sensor_text = MakeText(sensor_parent);
    sensor_box->Add(mp_exif_check, 0, wxEXPAND);
    sensor_box->AddSpacer(6);
    sensor_box->Add(LabelledField(sensor_parent, "Sensor width, mm:", mp_sensor_text), 0, wxEXPAND);
    right->Add(sensor_box, 0, wxEXPAND);
    right->AddSpacer(8);
    right->AddStretchSpacer();
    right->Add(new wxHyperlinkCtrl(this, wxID_ANY, "Information...", MakerWebSite() + "/slantededge.html",
                                   wxDefaultPosition, wxDefaultSize, wxHL_DEFAULT_STYLE, "hyperlink"),
               0, wxALIGN_RIGHT);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxEXPAND | wxRIGHT, 6);
    columns->Add(right, 0, wxEXPAND);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(columns, 1, wxEXPAND | wxALL, 6);
    outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);

    // The combos and real-number fields are filled by hand. TransferDataToWindow then fills the
    // check boxes and the two whole-number fields from their bound settings.
    ShowComboSelections();
    mp_radius_text->SetValue(Fixed(1, HammingR));
    mp_gamma_text->SetValue(Fixed(2, DefaultGamma));
    mp_sensor_text->SetValue(Fixed(2, mSensorWidth));
    TransferDataToWindow();
    SetSizerAndFit(outer);
    return true;
}

void CCalculationsSettings::ShowComboSelections()
{
    ShowChoice(*mp_color_combo, ColorConversion);
    ShowChoice(*mp_edge_combo, EdgeDetection);
    ShowChoice(*mp_interpolation_combo, Interpolation);
    ShowChoice(*mp_difference_combo, DifferenceSheme);
}

void CCalculationsSettings::OnOK(wxCommandEvent& event)
{
    // The combos are stored first because no validator covers them, so TransferDataFromWindow
    // leaves them unread.
    StoreChoice(*mp_color_combo, ColorConversion);
    StoreChoice(*mp_edge_combo, EdgeDetection);
    StoreChoice(*mp_interpolation_combo, Interpolation);
    StoreChoice(*mp_difference_combo, DifferenceSheme);
    // The check boxes, and the whole-number fields that hold a number; the fields are checked below.
    TransferDataFromWindow();

    // Seeded with the current settings, so a field that fails to parse or is never reached keeps
    // its value.
    CalculationsNumbers numbers{Subsampling, HammingR, DefaultGamma, mSensorWidth, DefaultMTF};
    const std::optional<CalculationsEntryError> error = ReadCalculationsTexts(
        CalculationsTexts{mp_scale_text->GetValue(), mp_radius_text->GetValue(), mp_gamma_text->GetValue(),
                          mp_sensor_text->GetValue(), mp_mtf_text->GetValue()},
        numbers);
    // Copied back even on error. For a gamma of "9", DefaultGamma becomes 9 and the error names
    // the gamma field, while the radius read before it stays as well. Only Cancel's backup undoes
    // these values.
    Subsampling = numbers.Subsampling;
    HammingR = numbers.HammingR;
    DefaultGamma = numbers.DefaultGamma;
    mSensorWidth = numbers.mSensorWidth;
    DefaultMTF = numbers.DefaultMTF;
    if (error)
    {
        // Returning without Skip keeps the dialog open, so the user can correct the named field.
        ShowEntryError(this, {FieldText(error->field)}, error->message);
        return;
    }
    UpdateSettingsTexts();
    // Skip lets wxDialog's own OK handling run, which ends the dialog with wxID_OK.
    event.Skip();
}

wxTextCtrl* CCalculationsSettings::FieldText(CalculationsField field) const
{
    switch (field)
    {
    case CalculationsField::Scale: return mp_scale_text;
    case CalculationsField::Radius: return mp_radius_text;
    case CalculationsField::Gamma: return mp_gamma_text;
    case CalculationsField::SensorWidth: return mp_sensor_text;
    case CalculationsField::DefaultMTF: return mp_mtf_text;
    }
    // Reached only for a value outside the enum, in which case the scale field takes the focus.
    return mp_scale_text;
}

void CCalculationsSettings::OnCancel(wxCommandEvent& event)
{
    ms_backup.Restore();
    event.Skip();
}

// The preset buttons change the settings but leave the dialog open, and Cancel still restores the
// backup.
void CCalculationsSettings::OnDefault(wxCommandEvent&) { ApplyPreset(kDefaultCalculations); }

void CCalculationsSettings::OnISO12233(wxCommandEvent&) { ApplyPreset(kISO12233Calculations); }

void CCalculationsSettings::ApplyPreset(const CalculationsPreset& preset)
{
    ApplyCalculationsPreset(preset);
    ShowComboSelections();
    // The Default preset shows 40.00 and the ISO 12233 preset shows 40.0.
    mp_radius_text->SetValue(Fixed(preset.radius_decimals, HammingR));
    // The gamma stays as it was: with fewer than two decimals the next OK would round it.
    mp_gamma_text->SetValue(Fixed(2, DefaultGamma));
    // Refreshes the check boxes and the scale field from the preset, and the default-MTF field
    // from its unchanged setting, replacing any text typed there. The sensor-width text is left as
    // typed.
    TransferDataToWindow();
}
