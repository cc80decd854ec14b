/*
 * Builds the Measurements pane from its resource panel, adds the MTF50P text that the resource
 * lacks, and regroups the controls into four group boxes under one vertical sizer. The read-out
 * texts and their enabled states come from update-UI events, which ask ReadoutText about the
 * active document. The sliders write the display options shared on CImageDocument and redraw the
 * plot panes. A thumb drag switches plot supersampling off, and the idle handler ends a drag whose
 * release never came.
 */
#include "view/panes/measurements_dlg.h"

#include "document/image_document.h"
#include "platform/c_format.h"
#include "view/panes/measurement_readouts.h"
#include "view/panes/measurement_sliders.h"

#include <wx/slider.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>


namespace
{

struct ReadoutControl
{
    const char* name; // null: the MTF50P text that the pane makes itself
    Readout readout;
};

// The order of this table matters: Init stores the empty labels in it, and UpdateContent restores
// them by index.
const ReadoutControl kReadouts[] = {
    {"IDC_CA_STATIC", Readout::CA},
    {"IDC_STATIC_MTF50", Readout::MTF50},
    {nullptr, Readout::MTF50P},
    {"IDC_STATIC_1090RISE", Readout::Rise1090},
    {"IDC_MTF_LEVEL_STATIC", Readout::MTFLevel},
    {"IDC_RISE_STATIC", Readout::UserRise},
    {"IDC_CPERP_STATIC", Readout::MTFAtFreq},
};

// XRCID maps a name to the resource panel's id; the null name stands for the MTF50P text made with
// kMTF50PTextId.
int ControlId(const ReadoutControl& control)
{
    return control.name ? XRCID(control.name) : CMeasurementsDlg::kMTF50PTextId;
}

wxString CText(const std::string& text)
{
    return wxString::FromUTF8(text);
}

} // namespace

wxIMPLEMENT_CLASS(CMeasurementsDlg, CPanel);

// Entries route events by id, so a new read-out needs an update-UI entry here as well as a row in
// kReadouts.
wxBEGIN_EVENT_TABLE(CMeasurementsDlg, CPanel)
    EVT_SIZE(CMeasurementsDlg::OnSizeLayOut)
    EVT_UPDATE_UI(XRCID("IDC_CA_STATIC"), CMeasurementsDlg::OnUpdateReadout)
    EVT_UPDATE_UI(XRCID("IDC_STATIC_MTF50"), CMeasurementsDlg::OnUpdateReadout)
    EVT_UPDATE_UI(CMeasurementsDlg::kMTF50PTextId, CMeasurementsDlg::OnUpdateReadout)
    EVT_UPDATE_UI(XRCID("IDC_STATIC_1090RISE"), CMeasurementsDlg::OnUpdateReadout)
    EVT_UPDATE_UI(XRCID("IDC_MTF_LEVEL_SLIDER"), CMeasurementsDlg::OnUpdateSlider)
    EVT_UPDATE_UI(XRCID("IDC_RISE_SLIDER"), CMeasurementsDlg::OnUpdateSlider)
    EVT_UPDATE_UI(XRCID("IDC_CPERP_SLIDER"), CMeasurementsDlg::OnUpdateSlider)
    EVT_UPDATE_UI(XRCID("IDC_MTF_LEVEL_STATIC"), CMeasurementsDlg::OnUpdateReadout)
    EVT_UPDATE_UI(XRCID("IDC_RISE_STATIC"), CMeasurementsDlg::OnUpdateReadout)
    EVT_UPDATE_UI(XRCID("IDC_CPERP_STATIC"), CMeasurementsDlg::OnUpdateReadout)
    // The thumb entries come first and skip, so that the slider's own handler runs too.
    EVT_COMMAND_SCROLL_THUMBTRACK(XRCID("IDC_MTF_LEVEL_SLIDER"), CMeasurementsDlg::OnThumbTrack)
    EVT_COMMAND_SCROLL_THUMBTRACK(XRCID("IDC_RISE_SLIDER"), CMeasurementsDlg::OnThumbTrack)
    EVT_COMMAND_SCROLL_THUMBTRACK(XRCID("IDC_CPERP_SLIDER"), CMeasurementsDlg::OnThumbTrack)
    EVT_COMMAND_SCROLL_THUMBRELEASE(XRCID("IDC_MTF_LEVEL_SLIDER"), CMeasurementsDlg::OnThumbRelease)
    EVT_COMMAND_SCROLL_THUMBRELEASE(XRCID("IDC_RISE_SLIDER"), CMeasurementsDlg::OnThumbRelease)
    EVT_COMMAND_SCROLL_THUMBRELEASE(XRCID("IDC_CPERP_SLIDER"), CMeasurementsDlg::OnThumbRelease)
    EVT_COMMAND_SCROLL(XRCID("IDC_MTF_LEVEL_SLIDER"), CMeasurementsDlg::OnLevelScroll)
    EVT_COMMAND_SCROLL(XRCID("IDC_RISE_SLIDER"), CMeasurementsDlg::OnRiseScroll)
    EVT_COMMAND_SCROLL(XRCID("IDC_CPERP_SLIDER"), CMeasurementsDlg::OnFreqScroll)
    EVT_IDLE(CMeasurementsDlg::OnIdle)
wxEND_EVENT_TABLE()

CMeasurementsDlg* CMeasurementsDlg::Create(wxWindow* parent)
{
    // LoadPanel creates the window from the resource onto this object, so the controls exist
    // before Init looks them up.
    auto* panel = new CMeasurementsDlg;
    wxXmlResource::Get()->LoadPanel(panel, parent, "DLG_DIALOG_MEASUREMENTS_PANEL");
    panel->SetWindowStyle(panel->GetWindowStyle() | wxCLIP_CHILDREN);
    panel->UseDialogBackground();
    panel->Init();
    return panel;
}

// Must run after LoadPanel, because XRCCTRL finds the controls among the loaded children; it then
// places them in new sizers.
void CMeasurementsDlg::Init()
{
    auto* ca = XRCCTRL(*this, "IDC_CA_STATIC", wxStaticText);
    auto* mtf50 = XRCCTRL(*this, "IDC_STATIC_MTF50", wxStaticText);
    auto* rise1090 = XRCCTRL(*this, "IDC_STATIC_1090RISE", wxStaticText);
    auto* level_text = XRCCTRL(*this, "IDC_MTF_LEVEL_STATIC", wxStaticText);
    auto* rise_text = XRCCTRL(*this, "IDC_RISE_STATIC", wxStaticText);
    auto* freq_text = XRCCTRL(*this, "IDC_CPERP_STATIC", wxStaticText);
    mp_level_slider = XRCCTRL(*this, "IDC_MTF_LEVEL_SLIDER", wxSlider);
    mp_rise_slider = XRCCTRL(*this, "IDC_RISE_SLIDER", wxSlider);
    mp_freq_slider = XRCCTRL(*this, "IDC_CPERP_SLIDER", wxSlider);
    // Created with kMTF50PTextId, the id that the event table and ControlId use for it.
    auto* mtf50p = new wxStaticText(this, kMTF50PTextId, "MTF50P", wxDefaultPosition, wxDefaultSize, 0, "staticText");

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* readouts = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    mp_level_box = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    mp_rise_box = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    mp_freq_box = new wxStaticBoxSizer(wxVERTICAL, this, wxString());

    // A GTK group box leaves its contents no inner margin at the sides, where a Windows one
    // leaves a few pixels: without one the texts would touch the box's line.
    const int side = wxLEFT | wxRIGHT;
    const int kSideMargin = 5;
    auto* readout_lines = new wxBoxSizer(wxVERTICAL);
    // Each read-out has 10 pixels above it and a 3-pixel spacer before it, so consecutive lines
    // sit 13 pixels apart.
    readout_lines->Add(ca, 0, wxEXPAND | wxTOP, 10);
    readout_lines->AddSpacer(3);
    readout_lines->Add(mtf50, 0, wxEXPAND | wxTOP, 10);
    readout_lines->AddSpacer(3);
    readout_lines->Add(mtf50p, 0, wxEXPAND | wxTOP, 10);
    readout_lines->AddSpacer(3);
    readout_lines->Add(rise1090, 0, wxEXPAND | wxTOP, 10);
    readouts->Add(readout_lines, 0, wxEXPAND | side, kSideMargin);

    mp_level_box->Add(level_text, 0, wxEXPAND | side, kSideMargin);
    // The sliders get no side margin and span the box's full width.
    mp_level_box->Add(mp_level_slider, 0, wxEXPAND);
    mp_rise_box->Add(rise_text, 0, wxEXPAND | side, kSideMargin);
    mp_rise_box->Add(mp_rise_slider, 0, wxEXPAND);
    mp_freq_box->Add(freq_text, 0, wxEXPAND | side, kSideMargin);
    mp_freq_box->Add(mp_freq_slider, 0, wxEXPAND);

    sizer->Add(readouts, 0, wxEXPAND);
    sizer->Add(mp_level_box, 0, wxEXPAND);
    sizer->Add(mp_rise_box, 0, wxEXPAND);
    sizer->Add(mp_freq_box, 0, wxEXPAND);

    // These initial texts with zero values are what the labels show before any document, and what
    // SetSizeHints below sizes the pane to.
    level_text->SetLabel(CText(FormatC("MTF%d:%.3f c/p (%.1f LPH, %.1f c/mm)", 50, 0.0, 0.0, 0.0)));
    rise_text->SetLabel(CText(FormatC("%d-%d%% rise:%.2f pix (%.1f pmm, %.1f PH)", 0, 100, 0.0, 0.0, 0.0)));
    freq_text->SetLabel(CText(FormatC("MTF%d at %.2f c/p (%.1f c/mm)", 50, 0.5, 0.0)));
    // Recorded after the texts above are set, in kReadouts order. The other read-outs keep the
    // resource's labels, and the MTF50P text keeps "MTF50P".
    for (const ReadoutControl& control : kReadouts)
        m_empty_labels.push_back(FindWindow(ControlId(control))->GetLabel());

    SetSizer(sizer);
    // The pane is docked at this size: its minimum.
    sizer->SetSizeHints(this);
}

void CMeasurementsDlg::UpdateContent(const CImageDocument* doc)
{
    // The texts of a document that has closed would stay, only greyed, until the next one.
    if (!doc)
    {
        // m_empty_labels[i] belongs to kReadouts[i]. OnUpdateReadout then greys these labels out,
        // because no document is active.
        for (size_t i = 0; i < m_empty_labels.size(); ++i)
            FindWindow(ControlId(kReadouts[i]))->SetLabel(m_empty_labels[i]);
        return;
    }
    // With a document, only the sliders move; the read-out texts are left to OnUpdateReadout.
    // Positions are clamped to 0 to 100. For example, m_rise 30 puts the rise slider at 60.
    mp_level_slider->SetValue(LevelSliderPosition(CImageDocument::m_level));
    mp_rise_slider->SetValue(RiseSliderPosition(CImageDocument::m_rise));
    mp_freq_slider->SetValue(FrequencySliderPosition(CImageDocument::m_cpp));
}

// One handler serves every read-out. It disables them without a document or ROI, and finds the
// read-out's kind by matching the event id against kReadouts.
void CMeasurementsDlg::OnUpdateReadout(wxUpdateUIEvent& event)
{
    const CImageDocument* doc = GetActiveDocument();
    if (!doc)
    {
        // No text is set here, so the label keeps what UpdateContent last put back.
        event.Enable(false);
        return;
    }
    event.Enable(doc->GetROINumber() > 0);
    for (const ReadoutControl& control : kReadouts)
        if (ControlId(control) == event.GetId())
            event.SetText(ReadoutText(*doc, control.readout));
}

void CMeasurementsDlg::OnUpdateSlider(wxUpdateUIEvent& event)
{
    event.Enable(GetActiveDocument() != nullptr);
}

void CMeasurementsDlg::OnThumbTrack(wxScrollEvent& event)
{
    event.Skip();
    BeginSliderDrag();
}

void CMeasurementsDlg::OnThumbRelease(wxScrollEvent& event)
{
    event.Skip();
    EndSliderDrag();
}

// Ignored without a document. The option is a static member shared by every document, and
// RedrawPlots repaints the plot panes with it.
void CMeasurementsDlg::OnLevelScroll(wxScrollEvent& event)
{
    if (!GetActiveDocument())
        return;
    CImageDocument::m_level = LevelFromSliderPosition(event.GetPosition());
    RedrawPlots();
}

// Position 31 stores a rise of 15: the rise changes once every two positions.
void CMeasurementsDlg::OnRiseScroll(wxScrollEvent& event)
{
    if (!GetActiveDocument())
        return;
    CImageDocument::m_rise = RiseFromSliderPosition(event.GetPosition());
    RedrawPlots();
}

void CMeasurementsDlg::OnFreqScroll(wxScrollEvent& event)
{
    if (!GetActiveDocument())
        return;
    CImageDocument::m_cpp = FrequencyFromSliderPosition(event.GetPosition());
    RedrawPlots();
}

// Skip lets CPanel's idle handler run the change detection as well.
void CMeasurementsDlg::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // The slider keeps the pointer while its thumb is dragged; when the grab breaks, no
    // release ever comes, and the plots would stay without supersampling.
    if (g_slider_dragging && !wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
        EndSliderDrag();
}
