/*
 * Builds and runs the chessboard chart dialog. CreateControls saves the eight settings to a shared
 * backup, binds the fields' validators straight to the static settings, and binds the three
 * buttons. OK copies the check box and any parsed numbers back, lets ReadChessBoardTexts check
 * every field, then renders the chart into a new image and asks where to save it. The dialog's own
 * OK handling runs only when that save succeeds or is cancelled. Cancel restores the backup;
 * Default resets the settings and shows them again.
 */
#include "dialogs/chess_board_settings.h"

#include "dialogs/chart_file_name.h"
#include "dialogs/chess_board_entry.h"
#include "dialogs/chess_board_render.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/entry_error_box.h"
#include "dialogs/file_dialog.h"
#include "dialogs/image_file_types.h"
#include "dialogs/image_file_writer.h"
#include "platform/c_format.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valnum.h>

#include <cstdint>

// One backup serves every instance of the dialog, and each call to CreateControls overwrites it.
SettingsBackup CChessBoardSettings::ms_backup;

namespace
{

// The settings are stored as signed 32-bit values; their fields take any unsigned one.
wxTextCtrl* MakeUnsignedText(wxWindow* parent, int32_t& setting)
{
    // The validator treats the setting's storage as unsigned, so a value from 2^31 to 2^32 - 1
    // keeps its bits and reads back the same in the field.
    return new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                          wxIntegerValidator<uint32_t>(reinterpret_cast<uint32_t*>(&setting)), "text");
}

wxStaticText* MakeLabel(wxWindow* parent, const char* label)
{
    return new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
}

wxButton* MakeButton(wxWindow* parent, int id, const char* label)
{
    return new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
}

// A grid row of a label and its field.
void AddField(wxFlexGridSizer& grid, wxStaticText* label, int label_alignment, wxTextCtrl* field)
{
    grid.Add(label, 0, label_alignment | wxALL, 5);
    grid.Add(field, 0, wxALL, 5);
}

wxStaticBoxSizer* MakeBox(wxWindow* parent, const char* label)
{
    return new wxStaticBoxSizer(
        new wxStaticBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "groupBox"), wxVERTICAL);
}

// The angle field has no validator, so its text comes from here, both when the controls are built
// and in OnDefault.
wxString AngleText(double angle) { return FormatC("%.1f", angle); }

} // namespace

CChessBoardSettings::CChessBoardSettings(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

CChessBoardSettings::~CChessBoardSettings()
{
    // mp_panel stays null unless CreateControls ran, and CreateControls always binds the three
    // buttons before it returns.
    if (!mp_panel)
        return;
    mp_ok_button->Unbind(wxEVT_BUTTON, &CChessBoardSettings::OnOK, this);
    mp_cancel_button->Unbind(wxEVT_BUTTON, &CChessBoardSettings::OnCancel, this);
    mp_default_button->Unbind(wxEVT_BUTTON, &CChessBoardSettings::OnDefault, this);
}

// Uses the settings as they stand, so after OK the name matches the chart just read from the
// fields.
wxString CChessBoardSettings::MakeDefaultFileName() { return ChartFileName(W, H, cW, cH, angle); }

bool CChessBoardSettings::CreateControls()
{
    // Taken before any validator can write, so Cancel puts back what held before the dialog was
    // shown.
    ms_backup = SettingsBackup(W, H, cW, cH, dark, hili, angle, antial);

    mp_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");

    auto* size_box = MakeBox(mp_panel, "Size");
    // Controls inside a box are made children of its static box rather than the panel.
    wxWindow* size_parent = size_box->GetStaticBox();
    auto* size_grid = new wxFlexGridSizer(2);
    mp_w_label = MakeLabel(size_parent, "W = ");
    // The validator reads and writes W directly, so TransferDataToWindow and
    // TransferDataFromWindow move the value with no copying code.
    mp_w_text = MakeUnsignedText(size_parent, W);
    mp_h_label = MakeLabel(size_parent, "H = ");
    mp_h_text = MakeUnsignedText(size_parent, H);
    AddField(*size_grid, mp_w_label, wxALIGN_CENTER, mp_w_text);
    AddField(*size_grid, mp_h_label, wxALIGN_CENTER, mp_h_text);
    size_box->Add(size_grid);

    auto* cells_box = MakeBox(mp_panel, "Cells");
    wxWindow* cells_parent = cells_box->GetStaticBox();
    mp_cw_text = MakeUnsignedText(cells_parent, cW);
    mp_ch_text = MakeUnsignedText(cells_parent, cH);
    cells_box->Add(mp_cw_text, 0, wxEXPAND | wxALL, 5);
    cells_box->Add(mp_ch_text, 0, wxEXPAND | wxALL, 5);

    auto* first_row = new wxBoxSizer(wxHORIZONTAL);
    first_row->Add(size_box, 1, wxEXPAND);
    first_row->Add(cells_box, 0, wxEXPAND);

    auto* intensity_box = MakeBox(mp_panel, "Intensity");
    wxWindow* intensity_parent = intensity_box->GetStaticBox();
    auto* intensity_grid = new wxFlexGridSizer(2);
    mp_shadow_label = MakeLabel(intensity_parent, "Shadow");
    mp_shadow_text = MakeUnsignedText(intensity_parent, dark);
    mp_hilight_label = MakeLabel(intensity_parent, "Hilight");
    mp_hilight_text = MakeUnsignedText(intensity_parent, hili);
    AddField(*intensity_grid, mp_shadow_label, wxALIGN_CENTER_VERTICAL, mp_shadow_text);
    AddField(*intensity_grid, mp_hilight_label, wxALIGN_CENTER_VERTICAL, mp_hilight_text);
    intensity_box->Add(intensity_grid);

    auto* angle_grid = new wxFlexGridSizer(1);
    auto* angle_row = new wxBoxSizer(wxHORIZONTAL);
    mp_angle_label = MakeLabel(mp_panel, "Angle = ");
    // ReadChessBoardTexts parses this text on OK; nothing transfers it automatically.
    mp_angle_text = new wxTextCtrl(mp_panel, wxID_ANY, AngleText(angle), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "text");
    angle_row->Add(mp_angle_label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    angle_row->Add(mp_angle_text, 0, wxALL, 5);
    mp_antialias_check = new wxCheckBox(mp_panel, wxID_ANY, "Antialiasing", wxDefaultPosition, wxDefaultSize, 0,
                                        wxGenericValidator(&antial), "check");
    angle_grid->Add(angle_row);
    angle_grid->Add(mp_antialias_check, 0, wxALL, 5);

    auto* second_row = new wxBoxSizer(wxHORIZONTAL);
    second_row->Add(intensity_box, 1, wxEXPAND);
    second_row->Add(angle_grid, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);

    auto* grid = new wxFlexGridSizer(1);
    grid->AddGrowableCol(0);
    grid->AddGrowableRow(0);
    grid->AddGrowableRow(1);
    grid->Add(first_row, 0, wxEXPAND);
    grid->Add(second_row, 0, wxEXPAND);

    mp_line = new wxStaticLine(mp_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine");
    mp_default_button = MakeButton(mp_panel, ID_DEFAULT_SETTINGS, "&Default");
    mp_ok_button = MakeButton(mp_panel, wxID_OK, "&OK");
    mp_cancel_button = MakeButton(mp_panel, wxID_CANCEL, "&Cancel");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(mp_default_button, 0, wxALL, 5);
    buttons->Add(mp_ok_button, 0, wxALL, 5);
    buttons->Add(mp_cancel_button, 0, wxALL, 5);

    auto* panel_sizer = new wxBoxSizer(wxVERTICAL);
    panel_sizer->Add(grid, 1, wxEXPAND | wxALL, 5);
    panel_sizer->Add(mp_line, 0, wxEXPAND | wxALL, 5);
    panel_sizer->Add(buttons, 0, wxALIGN_RIGHT);
    // The panel is fitted to its contents first, so the dialog's sizer can then size the dialog
    // around the panel.
    mp_panel->SetSizerAndFit(panel_sizer);

    auto* dialog_sizer = new wxBoxSizer(wxVERTICAL);
    dialog_sizer->Add(mp_panel, 1, wxEXPAND);
    // Fills the number fields and the check box from the settings through their validators.
    mp_panel->TransferDataToWindow();
    SetSizerAndFit(dialog_sizer);
    // Enter in a field presses OK.
    mp_ok_button->SetDefault();

    // Bound on the buttons themselves, so each handler runs first. The dialog's own wxID_OK or
    // wxID_CANCEL handling gets the event only when the handler calls Skip.
    mp_ok_button->Bind(wxEVT_BUTTON, &CChessBoardSettings::OnOK, this);
    mp_cancel_button->Bind(wxEVT_BUTTON, &CChessBoardSettings::OnCancel, this);
    mp_default_button->Bind(wxEVT_BUTTON, &CChessBoardSettings::OnDefault, this);
    return true;
}

void CChessBoardSettings::OnOK(wxCommandEvent& event)
{
    // The check box, and the number fields that hold a number; the fields are checked below.
    mp_panel->TransferDataFromWindow();

    // Starts from the current settings, so a field that holds no number leaves its setting
    // unchanged.
    ChessBoardNumbers numbers{W, H, cW, cH, dark, hili, angle};
    const std::optional<ChessBoardEntryError> error = ReadChessBoardTexts(
        ChessBoardTexts{mp_w_text->GetValue(), mp_h_text->GetValue(), mp_cw_text->GetValue(), mp_ch_text->GetValue(),
                        mp_shadow_text->GetValue(), mp_hilight_text->GetValue(), mp_angle_text->GetValue()},
        numbers);
    // Copied back even when an error follows, so every value already read stays in the settings.
    // Cancel still restores the backup.
    W = numbers.W;
    H = numbers.H;
    cW = numbers.cW;
    cH = numbers.cH;
    dark = numbers.dark;
    hili = numbers.hili;
    angle = numbers.angle;
    if (error)
    {
        // The fields are focused in this order, so the last one listed ends up with the focus.
        std::vector<wxTextCtrl*> selected;
        for (const ChessBoardField field : error->fields)
            selected.push_back(FieldText(field));
        ShowEntryError(this, selected, error->message);
        return;
    }
    // Skipping lets the dialog close; a failed render or save keeps it open.
    if (RenderAndSave())
        event.Skip();
}

wxTextCtrl* CChessBoardSettings::FieldText(ChessBoardField field) const
{
    switch (field)
    {
    case ChessBoardField::Width: return mp_w_text;
    case ChessBoardField::Height: return mp_h_text;
    case ChessBoardField::CellsAcross: return mp_cw_text;
    case ChessBoardField::CellsDown: return mp_ch_text;
    case ChessBoardField::Shadow: return mp_shadow_text;
    case ChessBoardField::Hilight: return mp_hilight_text;
    case ChessBoardField::Angle: return mp_angle_text;
    }
    // Reached only by a value outside the enumeration.
    return mp_w_text;
}

bool CChessBoardSettings::RenderAndSave()
{
    wxImage image;
    // false skips clearing the pixels because RenderChessBoard writes every one of them. W and H
    // have already passed the size and megapixel limits.
    if (!image.Create(W, H, false))
    {
        ShowEntryError(this, {}, "Can't create image");
        return false;
    }
    // Cell sizes are whole pixels, height first: a 2400 x 1800 chart of 2 x 2 cells gives 900 by
    // 1200. Because cH and cW are nonzero and no larger than H and W, each size is at least 1, so
    // the render cannot refuse.
    RenderChessBoard(image, static_cast<unsigned char>(dark), static_cast<unsigned char>(hili),
                     static_cast<unsigned>(H / cH), static_cast<unsigned>(W / cW));

    const FileDialogAnswer answer =
        ShowFileDialog(this, "Save chessboard image", "", MakeDefaultFileName(), kImageFileWildcard, wxFD_SAVE);
    // Declining to save still closes the dialog, and the rendered image is dropped.
    if (answer.Cancelled())
        return true;
    // The chosen name and the picked file type together give the path to write.
    const wxString path = ImageSavePath(answer.paths[0], answer.filter_index);
    if (!SaveImageFile(image, path))
    {
        ShowEntryError(this, {}, wxString::Format("Can't save image %s", path));
        return false;
    }
    return true;
}

void CChessBoardSettings::OnCancel(wxCommandEvent& event)
{
    // Puts back all eight settings saved in CreateControls. The fields are not refreshed, because
    // the dialog is closing.
    ms_backup.Restore();
    event.Skip();
}

void CChessBoardSettings::OnDefault(wxCommandEvent&)
{
    // The same values the settings start with.
    W = 2400;
    H = 1800;
    cW = 2;
    cH = 2;
    antial = true;
    dark = 0;
    hili = 255;
    angle = 0.0;
    // The angle field is set by hand because it has no validator; TransferDataToWindow updates all
    // the others.
    mp_angle_text->SetValue(AngleText(angle));
    mp_panel->TransferDataToWindow();
}
