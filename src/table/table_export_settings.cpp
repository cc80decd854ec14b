/*
 * Builds and runs the export settings dialog. CreateControls takes the flag backup, then adds one
 * check box per ExportFlagBoxes entry, bound to its flag by a wxGenericValidator, and then the
 * three preset buttons. A preset button writes the flags at once and pushes them into the boxes.
 * OK leaves the toolkit to copy the boxes into the flags; Cancel restores the backup before the
 * toolkit closes the dialog.
 */
#include "table/table_export_settings.h"

#include "table/table_export_presets.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/valgen.h>

namespace
{

// Sets the flags to the preset and shows them in the boxes at once.
void ShowPreset(wxDialog& dialog, ExportPreset preset)
{
    ApplyExportPreset(preset);
    // Without this, the boxes would still show the old values, and OK would copy them back over
    // the preset.
    dialog.TransferDataToWindow();
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CTableExportSettings, wxDialog)
    EVT_BUTTON(kExportPresetDefaultId, CTableExportSettings::OnDefault)
    EVT_BUTTON(kExportPresetMtfId, CTableExportSettings::OnMTF)
    EVT_BUTTON(kExportPresetAllId, CTableExportSettings::OnAll)
    EVT_BUTTON(wxID_OK, CTableExportSettings::OnOK)
    EVT_BUTTON(wxID_CANCEL, CTableExportSettings::OnCancel)
wxEND_EVENT_TABLE()
// clang-format on

CTableExportSettings::CTableExportSettings(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

bool CTableExportSettings::CreateControls()
{
    // Taken before any box exists that could change a flag, so Cancel returns to the values the
    // dialog opened with.
    TakeExportFlagsBackup();
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(columns, wxSizerFlags().Expand().Border(wxALL, 8));
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    auto* presets = new wxBoxSizer(wxVERTICAL);
    columns->Add(boxes, wxSizerFlags().Expand());
    columns->Add(presets, wxSizerFlags().Expand());

    boxes->AddSpacer(4);
    for (const ExportFlagBox& box : ExportFlagBoxes())
    {
        boxes->Add(new wxCheckBox(this, wxID_ANY, box.label, wxDefaultPosition, wxDefaultSize, 0,
                                  wxGenericValidator(box.flag), "check"),
                   wxSizerFlags().Expand());
        boxes->AddSpacer(4);
    }

    for (const ExportPresetButton& button : ExportPresetButtons())
    {
        // A spacer goes between buttons but not above the first one.
        if (button.id != ExportPresetButtons().front().id)
            presets->AddSpacer(4);
        presets->Add(new wxButton(this, button.id, button.label, wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "button"),
                     wxSizerFlags().Expand());
    }

    outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Border(wxALL, 5).Right());
    SetSizerAndFit(outer);
    return true;
}

void CTableExportSettings::OnDefault(wxCommandEvent&)
{
    ShowPreset(*this, ExportPreset::Default);
}

void CTableExportSettings::OnMTF(wxCommandEvent&)
{
    ShowPreset(*this, ExportPreset::MTF);
}

void CTableExportSettings::OnAll(wxCommandEvent&)
{
    ShowPreset(*this, ExportPreset::All);
}

// The toolkit's own OK handling validates, moves the boxes into the flags and ends the dialog.
void CTableExportSettings::OnOK(wxCommandEvent& event)
{
    event.Skip();
}

void CTableExportSettings::OnCancel(wxCommandEvent& event)
{
    // Restored first; Skip then lets the default handler end the dialog with wxID_CANCEL.
    RestoreExportFlagsBackup();
    event.Skip();
}
