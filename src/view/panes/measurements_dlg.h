#pragma once

#include "view/panel.h"

#include <vector>

class wxScrollEvent;
class wxSlider;
class wxStaticBoxSizer;
class wxStaticText;
class wxUpdateUIEvent;

// The "Measurements" pane: seven read-outs of the current ROI, which follow the active
// document in idle time, and three sliders that set the MTF level, the rise levels and the
// frequency of the "MTF at" read-out, and redraw the plots as they move.
class CMeasurementsDlg : public CPanel
{
public:
    // The pane made from its resource panel and laid out, as the main frame docks it.
    static CMeasurementsDlg* Create(wxWindow* parent);

    // Puts the sliders where the stored options are; without a document the read-outs show
    // what they showed before the first one.
    void UpdateContent(const CImageDocument* doc) override;

    // The id of the MTF50P read-out, which the resource panel lacks.
    static const int kMTF50PTextId = 8033;

private:
    CMeasurementsDlg() = default;
    void Init();

    void OnUpdateReadout(wxUpdateUIEvent& event);
    void OnUpdateSlider(wxUpdateUIEvent& event);
    void OnThumbTrack(wxScrollEvent& event);
    void OnThumbRelease(wxScrollEvent& event);
    void OnLevelScroll(wxScrollEvent& event);
    void OnRiseScroll(wxScrollEvent& event);
    void OnFreqScroll(wxScrollEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxStaticBoxSizer* mp_level_box = nullptr;
    wxStaticBoxSizer* mp_rise_box = nullptr;
    wxStaticBoxSizer* mp_freq_box = nullptr;
    wxSlider* mp_level_slider = nullptr;
    wxSlider* mp_rise_slider = nullptr;
    wxSlider* mp_freq_slider = nullptr;
    // The read-outs' texts as the pane is built, in the order of its read-outs.
    std::vector<wxString> m_empty_labels;

    wxDECLARE_CLASS(CMeasurementsDlg);
    wxDECLARE_EVENT_TABLE();
};
