#pragma once

#include "dialogs/settings_backup.h"
#include "settings/auto_roi_settings_values.h"

#include <wx/dialog.h>

class wxScrollEvent;
class wxUpdateUIEvent;

// The modal dialog that sets the automatic ROI detection: the edge angle tolerance, the range
// of distances from the image centre searched, and the edge orientations accepted. The sliders
// change the settings while they move, the orientation boxes on OK; Cancel (and the close box)
// puts back all four settings as they were when the controls were built.
class CAutoROISettings : public wxDialog, public CAutoROISettingsValues
{
public:
    enum
    {
        ID_ANGLE_SLIDER = 1000,
        ID_ANGLE_TEXT = 1001,
        ID_MIN_SLIDER = 1002,
        ID_MAX_SLIDER = 1003,
        ID_RANGE_TEXT = 1004,
        ID_HORIZONTAL_TO_CENTER = 1005,
        ID_HORIZONTAL_FROM_CENTER = 1006,
        ID_VERTICAL_TO_CENTER = 1007,
        ID_VERTICAL_FROM_CENTER = 1008
    };

    CAutoROISettings(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                     const wxString& name = "dialog");

    // Builds the dialog's body; call once, before showing it.
    bool CreateControls();

    void OnAngleScroll(wxScrollEvent& event);
    void OnMinScroll(wxScrollEvent& event);
    void OnMaxScroll(wxScrollEvent& event);
    void OnUpdateAngleText(wxUpdateUIEvent& event);
    void OnUpdateRangeText(wxUpdateUIEvent& event);
    void OnUpdateMinSlider(wxUpdateUIEvent& event);
    void OnUpdateMaxSlider(wxUpdateUIEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    static SettingsBackup ms_backup;

    wxDECLARE_EVENT_TABLE();
};
