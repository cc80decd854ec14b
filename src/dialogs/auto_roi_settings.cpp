/*
 * Builds and runs the auto-ROI settings dialog, which works directly on the class-wide settings
 * AngleTol, MinDist, MaxDist and EdgeOrient. CreateControls first copies these four settings into
 * the static ms_backup. Scrolling a slider writes the settings at once through the
 * auto_roi_sliders helpers. UI-update events then redraw both texts and both distance sliders from
 * the settings, which is how moving one distance slider shows on the other. The check boxes are
 * read only on OK, and Cancel restores the backup.
 */
#include "dialogs/auto_roi_settings.h"

#include "dialogs/auto_roi_sliders.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// Static, so it holds the snapshot from whichever dialog last ran CreateControls, and OnCancel
// restores that snapshot.
SettingsBackup CAutoROISettings::ms_backup;

wxBEGIN_EVENT_TABLE(CAutoROISettings, wxDialog)
    EVT_COMMAND_SCROLL(ID_ANGLE_SLIDER, CAutoROISettings::OnAngleScroll)
    EVT_COMMAND_SCROLL(ID_MIN_SLIDER, CAutoROISettings::OnMinScroll)
    EVT_COMMAND_SCROLL(ID_MAX_SLIDER, CAutoROISettings::OnMaxScroll)
    EVT_UPDATE_UI(ID_ANGLE_TEXT, CAutoROISettings::OnUpdateAngleText)
    EVT_UPDATE_UI(ID_RANGE_TEXT, CAutoROISettings::OnUpdateRangeText)
    EVT_UPDATE_UI(ID_MIN_SLIDER, CAutoROISettings::OnUpdateMinSlider)
    EVT_UPDATE_UI(ID_MAX_SLIDER, CAutoROISettings::OnUpdateMaxSlider)
    EVT_BUTTON(wxID_OK, CAutoROISettings::OnOK)
    EVT_BUTTON(wxID_CANCEL, CAutoROISettings::OnCancel)
wxEND_EVENT_TABLE()

namespace
{

// Index i in this array, in kOrientationLabels and in OrientationTicks stands for bit 1 << i of
// EdgeOrient, so the three must keep the same order.
const int kOrientationIds[] = {CAutoROISettings::ID_HORIZONTAL_TO_CENTER, CAutoROISettings::ID_HORIZONTAL_FROM_CENTER,
                               CAutoROISettings::ID_VERTICAL_TO_CENTER, CAutoROISettings::ID_VERTICAL_FROM_CENTER};
const char* const kOrientationLabels[] = {"Horizontal, oriented to center", "Horizontal, oriented from center",
                                          "Vertical, oriented to center", "Vertical, oriented from center"};

wxSlider* MakeSlider(wxWindow* parent, int id, int position, int lo, int hi)
{
    return new wxSlider(parent, id, position, lo, hi, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL,
                        wxDefaultValidator, "slider");
}

wxStaticText* MakeText(wxWindow* parent, int id, const char* label)
{
    return new wxStaticText(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
}

// Moves a slider only when it stands elsewhere, so that a slider being dragged is left alone.
void ShowPosition(wxUpdateUIEvent& event, int position)
{
    // The dynamic cast yields null when the event object is not a wxSlider, and then nothing is
    // moved.
    auto* slider = wxDynamicCast(event.GetEventObject(), wxSlider);
    if (slider && slider->GetValue() != position)
        slider->SetValue(position);
}

} // namespace

CAutoROISettings::CAutoROISettings(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

bool CAutoROISettings::CreateControls()
{
    // Taken before any control exists or any event can change a setting, so Cancel brings back
    // exactly these four values.
    ms_backup = SettingsBackup(AngleTol, MinDist, MaxDist, EdgeOrient);

    auto* angle_box = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* angle_parent = angle_box->GetStaticBox();
    // This label text only fills the first layout, because OnUpdateAngleText replaces it. For the
    // default AngleTol of 2.0 it reads the same: 5 - 2 and 5 + 2.
    angle_box->Add(MakeText(angle_parent, ID_ANGLE_TEXT, "Angle tolerance: 3.00 - 7.00 deg"), 0,
                   wxEXPAND | wxLEFT, 10);
    angle_box->Add(MakeSlider(angle_parent, ID_ANGLE_SLIDER, AngleSliderPosition(AngleTol), kAngleSliderMin,
                              kAngleSliderMax),
                   0, wxEXPAND);

    auto* range_box = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* range_parent = range_box->GetStaticBox();
    range_box->Add(MakeText(range_parent, ID_RANGE_TEXT, "Search range: 0% to 100% from center"), 0,
                   wxEXPAND | wxLEFT, 10);
    range_box->Add(MakeSlider(range_parent, ID_MIN_SLIDER, DistanceSliderPosition(MinDist), kDistanceSliderMin,
                              kDistanceSliderMax),
                   0, wxEXPAND);
    // Both distance sliders span 0..100. Keeping the minimum below the maximum is left to
    // MoveMinDistance and MoveMaxDistance.
    range_box->Add(MakeSlider(range_parent, ID_MAX_SLIDER, DistanceSliderPosition(MaxDist), kDistanceSliderMin,
                              kDistanceSliderMax),
                   0, wxEXPAND);

    auto* orientation_box = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* orientation_parent = orientation_box->GetStaticBox();
    orientation_box->Add(MakeText(orientation_parent, wxID_ANY, "The orientations with respect to the image center:"),
                         0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    // With the default mask 15 every box starts ticked, while mask 5 ticks the first and third
    // boxes.
    const OrientationTicks ticked = OrientationTicksOf(EdgeOrient);
    for (size_t i = 0; i < ticked.size(); ++i)
    {
        auto* check = new wxCheckBox(orientation_parent, kOrientationIds[i], kOrientationLabels[i], wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, "check");
        check->SetValue(ticked[i]);
        orientation_box->Add(check, 0, wxEXPAND | wxLEFT, 15);
    }
    orientation_box->AddSpacer(5);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    // A margin around the boxes keeps them off the dialog's edges.
    outer->Add(angle_box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    outer->Add(range_box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    outer->Add(orientation_box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    // The standard sizer's buttons carry wxID_OK and wxID_CANCEL, the ids that the event table
    // routes to OnOK and OnCancel.
    outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizer(outer);
    outer->SetSizeHints(this);
    return true;
}

void CAutoROISettings::OnAngleScroll(wxScrollEvent& event) { AngleTol = AngleFromSlider(event.GetPosition()); }

// May also move MaxDist. For MaxDist 0.5, position 60 gives MinDist 0.6 and pushes MaxDist to 0.7,
// which OnUpdateMaxSlider then shows.
void CAutoROISettings::OnMinScroll(wxScrollEvent& event) { MoveMinDistance(event.GetPosition(), MinDist, MaxDist); }

void CAutoROISettings::OnMaxScroll(wxScrollEvent& event) { MoveMaxDistance(event.GetPosition(), MinDist, MaxDist); }

void CAutoROISettings::OnUpdateAngleText(wxUpdateUIEvent& event) { event.SetText(AngleToleranceText(AngleTol)); }

void CAutoROISettings::OnUpdateRangeText(wxUpdateUIEvent& event)
{
    event.SetText(SearchRangeText(MinDist, MaxDist));
}

// Redrawn from the settings because a scroll of either distance slider can move the other.
void CAutoROISettings::OnUpdateMinSlider(wxUpdateUIEvent& event) { ShowPosition(event, DistanceSliderPosition(MinDist)); }

void CAutoROISettings::OnUpdateMaxSlider(wxUpdateUIEvent& event) { ShowPosition(event, DistanceSliderPosition(MaxDist)); }

void CAutoROISettings::OnOK(wxCommandEvent& event)
{
    // Skip only marks the event, so wxDialog's own OK handling, which ends the dialog, still runs
    // after the mask is stored.
    event.Skip();
    OrientationTicks ticked{};
    for (size_t i = 0; i < ticked.size(); ++i)
        ticked[i] = static_cast<wxCheckBox*>(FindWindow(kOrientationIds[i]))->GetValue();
    // The boxes reach EdgeOrient only here, so ticks that are changed and then cancelled never
    // touch the setting.
    EdgeOrient = OrientationMask(ticked);
}

void CAutoROISettings::OnCancel(wxCommandEvent& event)
{
    // Also undoes the slider moves, which wrote the settings as they happened.
    ms_backup.Restore();
    event.Skip();
}
