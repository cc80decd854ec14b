/*
 * Checks the measurements pane inside a fake main frame, with three recording panels standing as
 * the plots in g_refresh_list. Tests make a document active, pump events and force an update-UI
 * pass. They then compare the read-out labels with the document's own text functions and check
 * enabled states, slider positions and the global options the sliders write. A slider move is
 * played by setting the slider's value and sending a wxScrollEvent of a chosen kind through its
 * handler, and thumb drags also drive the supersampling factor. ScopedValue members put all
 * touched globals back after each test.
 */
#include "view/panes/measurements_dlg.h"

#include "fake_main_frame.h"
#include "panel_resources.h"
#include "recording_panel.h"
#include "settings/plot_bar_values.h"
#include "support/document/edge_document.h"
#include "support/gui/gui_events.h"
#include "support/scoped_value.h"
#include "view/panes/measurement_sliders.h"

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <string>
#include <vector>

namespace
{

using testsupport::PumpEvents;
using testsupport::ScopedValue;

class MeasurementsPane : public testing::Test
{
protected:
    MeasurementsPane()
    {
        // Registration comes first, because the controls are looked up below by their resource
        // names with XRCCTRL.
        RegisterPanelResources();
        mp_panel = CMeasurementsDlg::Create(m_main.mp_frame);
        // The pane is docked at its own minimum size.
        m_main.Dock(mp_panel, "Measurements", mp_panel->GetMinSize());
        // Three recording panels stand for the MTF, ESF and distance plots; each redraw appends
        // its name to m_redraws, so the order and count of plot redraws can be checked.
        g_refresh_list = {new RecordingPanel(m_main.mp_frame, &m_redraws, "MTF"),
                          new RecordingPanel(m_main.mp_frame, &m_redraws, "ESF"),
                          new RecordingPanel(m_main.mp_frame, &m_redraws, "distance")};
    }
    // g_refresh_list is global, and clearing it keeps later tests from reaching this test's
    // panels.
    ~MeasurementsPane() override { g_refresh_list.clear(); }

    wxStaticText& Text(const char* name) { return *XRCCTRL(*mp_panel, name, wxStaticText); }
    wxStaticText& MTF50PText()
    {
        // The MTF50P read-out is found by its fixed window id rather than by a resource name.
        return *wxStaticCast(mp_panel->FindWindow(CMeasurementsDlg::kMTF50PTextId), wxStaticText);
    }
    wxSlider& Slider(const char* name) { return *XRCCTRL(*mp_panel, name, wxSlider); }

    // The slider moved to position as the user moves it, with an event of that kind.
    void Scroll(const char* name, wxEventType type, int position)
    {
        wxSlider& slider = Slider(name);
        // wxSlider::SetValue sends no event of its own, so the scroll event that the user's move
        // would bring is built and sent by hand.
        slider.SetValue(position);
        wxScrollEvent event(type, slider.GetId(), position, wxHORIZONTAL);
        event.SetEventObject(&slider);
        // wxScrollEvent is a command event, so handlers on the slider run first and the event can
        // then propagate up to the pane.
        slider.GetEventHandler()->ProcessEvent(event);
    }

    // Update-UI events go to the pane and all its children at once instead of waiting for idle
    // time; the read-out labels are checked only after this.
    void UpdateUI() { mp_panel->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    // Options start from known values: level 50, rise 10, 0.5 cycles per pixel, mean off and
    // supersampling 4. Because they are declared before the frame, they are restored after it is
    // destroyed.
    ScopedValue<int> m_level{CImageDocument::m_level, 50};
    ScopedValue<int> m_rise{CImageDocument::m_rise, 10};
    ScopedValue<double> m_cpp{CImageDocument::m_cpp, 0.5};
    ScopedValue<bool> m_mean{CImageDocument::m_use_mean_data, false};
    ScopedValue<int> m_antialiasing{CPlotBarValues::antialiasing_scale, 4};
    ScopedValue<bool> m_dragging{g_slider_dragging, false};
    ScopedValue<int> m_saved{g_saved_antialiasing, 0};
    FakeMainFrame m_main;
    CMeasurementsDlg* mp_panel;
    std::vector<std::string> m_redraws;
};

const std::vector<std::string> kPlotOrder = {"MTF", "ESF", "distance"};

TEST_F(MeasurementsPane, ReadoutsFollowTheActiveDocument)
{
    EdgeDocument sharp;
    // The same edge blurred twice as much: other MTF figures.
    testsupport::EdgeSpec blurred_spec = EdgeImageSpec();
    blurred_spec.sigma = 2.0;
    const std::unique_ptr<CImageDocument> blurred =
        OpenTestDocument(SaveTestImage(testsupport::MakeSlantedEdge(blurred_spec), sharp.folder, "blurred.png"));
    ASSERT_TRUE(blurred);
    ASSERT_TRUE(sharp.doc->SubmitAdd(EdgeROI(0)));
    ASSERT_TRUE(blurred->SubmitAdd(EdgeROI(2)));
    // The two documents must give different figures, or the loop could not tell that the labels
    // follow the active one.
    ASSERT_NE(sharp.doc->GetMTFText(sharp.doc->GetCurrentCurves()), blurred->GetMTFText(blurred->GetCurrentCurves()));
    for (const CImageDocument* doc : {sharp.doc.get(), blurred.get()})
    {
        m_main.active_doc = doc;
        PumpEvents();
        UpdateUI();
        const auto curves = doc->GetCurrentCurves();
        // The CA read-out uses the edge of the first ROI.
        EXPECT_EQ(Text("IDC_CA_STATIC").GetLabel(), doc->GetCAText(curves, doc->GetROIArray()[0].mp_edge));
        EXPECT_EQ(Text("IDC_STATIC_MTF50").GetLabel(), doc->GetMTFText(curves));
        EXPECT_EQ(MTF50PText().GetLabel(), doc->GetMTFPText(curves));
        EXPECT_EQ(Text("IDC_STATIC_1090RISE").GetLabel(), doc->GetRiseText(curves));
        EXPECT_EQ(Text("IDC_MTF_LEVEL_STATIC").GetLabel(), doc->GetMTFLevelText(curves));
        EXPECT_EQ(Text("IDC_RISE_STATIC").GetLabel(), doc->GetUserRiseText(curves));
        EXPECT_EQ(Text("IDC_CPERP_STATIC").GetLabel(), doc->GetMTFAtFreqText(curves));
        EXPECT_TRUE(Text("IDC_CA_STATIC").IsEnabled());
        EXPECT_TRUE(Slider("IDC_CPERP_SLIDER").IsEnabled());
    }
}

TEST_F(MeasurementsPane, WithoutADocumentTheInitialLabelsStayAndAllIsDisabled)
{
    UpdateUI();
    // The formats filled with level 50 and zeros, rise 0-100 and zeros, 50 at 0.5 c/p.
    EXPECT_EQ(Text("IDC_MTF_LEVEL_STATIC").GetLabel(), "MTF50:0.000 c/p (0.0 LPH, 0.0 c/mm)");
    EXPECT_EQ(Text("IDC_RISE_STATIC").GetLabel(), "0-100% rise:0.00 pix (0.0 pmm, 0.0 PH)");
    EXPECT_EQ(Text("IDC_CPERP_STATIC").GetLabel(), "MTF50 at 0.50 c/p (0.0 c/mm)");
    EXPECT_EQ(MTF50PText().GetLabel(), "MTF50P");
    EXPECT_EQ(Text("IDC_CA_STATIC").GetLabel(), "CA = 0.00(0.00) pix");
    EXPECT_FALSE(Text("IDC_CA_STATIC").IsEnabled());
    EXPECT_FALSE(MTF50PText().IsEnabled());
    EXPECT_FALSE(Slider("IDC_MTF_LEVEL_SLIDER").IsEnabled());
    EXPECT_FALSE(Slider("IDC_RISE_SLIDER").IsEnabled());
    EXPECT_FALSE(Slider("IDC_CPERP_SLIDER").IsEnabled());
}

// A closed document's figures do not stay behind when no document is left.
TEST_F(MeasurementsPane, WhenTheLastDocumentGoesTheInitialLabelsComeBack)
{
    // The labels are taken before any document is active, so they can be compared after the last
    // one goes.
    const std::vector<wxWindow*> readouts = {&Text("IDC_CA_STATIC"),        &Text("IDC_STATIC_MTF50"),
                                             &MTF50PText(),                 &Text("IDC_STATIC_1090RISE"),
                                             &Text("IDC_MTF_LEVEL_STATIC"), &Text("IDC_RISE_STATIC"),
                                             &Text("IDC_CPERP_STATIC")};
    std::vector<wxString> initial;
    for (const wxWindow* readout : readouts)
        initial.push_back(readout->GetLabel());

    EdgeDocument edge;
    ASSERT_TRUE(edge.doc->SubmitAdd(EdgeROI(0)));
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    UpdateUI();
    ASSERT_EQ(Text("IDC_STATIC_MTF50").GetLabel(), edge.doc->GetMTFText(edge.doc->GetCurrentCurves()));

    m_main.active_doc = nullptr;
    PumpEvents();
    UpdateUI();
    for (size_t i = 0; i < readouts.size(); ++i)
    {
        EXPECT_EQ(readouts[i]->GetLabel(), initial[i]) << i;
        EXPECT_FALSE(readouts[i]->IsEnabled()) << i;
    }
}

TEST_F(MeasurementsPane, DocumentWithoutROIsEmptiesAndDisablesTheReadouts)
{
    EdgeDocument edge;
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    UpdateUI();
    for (const char* name : {"IDC_CA_STATIC", "IDC_STATIC_MTF50", "IDC_STATIC_1090RISE", "IDC_MTF_LEVEL_STATIC",
                             "IDC_RISE_STATIC", "IDC_CPERP_STATIC"})
    {
        // With no ROI each read-out is empty and disabled, while the level slider stays enabled.
        EXPECT_EQ(Text(name).GetLabel(), "") << name;
        EXPECT_FALSE(Text(name).IsEnabled()) << name;
    }
    EXPECT_EQ(MTF50PText().GetLabel(), "");
    EXPECT_TRUE(Slider("IDC_MTF_LEVEL_SLIDER").IsEnabled());
}

TEST_F(MeasurementsPane, SlidersSetTheOptionsAndRedrawThePlotsInOrder)
{
    EdgeDocument edge;
    ASSERT_TRUE(edge.doc->SubmitAdd(EdgeROI(1)));
    m_main.active_doc = edge.doc.get();
    PumpEvents();

    // Three event kinds, CHANGED, LINEDOWN and PAGEUP, each set an option and redraw all three
    // plots, so three scrolls give 9 redraws.
    Scroll("IDC_MTF_LEVEL_SLIDER", wxEVT_SCROLL_CHANGED, 30);
    EXPECT_EQ(CImageDocument::m_level, 30);
    EXPECT_EQ(m_redraws, kPlotOrder);
    Scroll("IDC_RISE_SLIDER", wxEVT_SCROLL_LINEDOWN, 25);
    EXPECT_EQ(CImageDocument::m_rise, 12); // 25 / 2 rounded down
    Scroll("IDC_CPERP_SLIDER", wxEVT_SCROLL_PAGEUP, 37);
    // Position 37 is 37 / 100 = 0.37 cycles per pixel.
    EXPECT_DOUBLE_EQ(CImageDocument::m_cpp, 0.37);
    EXPECT_EQ(m_redraws.size(), 9u);

    // The read-outs follow on the next update.
    UpdateUI();
    EXPECT_TRUE(Text("IDC_MTF_LEVEL_STATIC").GetLabel().StartsWith("MTF30:"));
    // Rise 12 pairs with 100 - 12 = 88.
    EXPECT_TRUE(Text("IDC_RISE_STATIC").GetLabel().StartsWith("12-88% rise:"));
    EXPECT_TRUE(Text("IDC_CPERP_STATIC").GetLabel().Contains(" at 0.37 c/p"));
}

TEST_F(MeasurementsPane, SlidersShowTheStoredOptionsAtTheNearestPosition)
{
    EdgeDocument edge;
    // The options are set before activation, so the sliders read them during the pump that
    // follows.
    CImageDocument::m_level = 30;
    CImageDocument::m_rise = 12;
    CImageDocument::m_cpp = 0.29;
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    EXPECT_EQ(Slider("IDC_MTF_LEVEL_SLIDER").GetValue(), 30);
    // Rise 12 shows at twice 12 = 24, and 0.29 shows at 29 although truncating 0.29 * 100 gives
    // 28.
    EXPECT_EQ(Slider("IDC_RISE_SLIDER").GetValue(), 24);
    EXPECT_EQ(Slider("IDC_CPERP_SLIDER").GetValue(), 29);
}

TEST_F(MeasurementsPane, SlidersChangeNothingWithoutADocument)
{
    // No document is active, so the options keep the fixture's values and no plot is redrawn.
    Scroll("IDC_MTF_LEVEL_SLIDER", wxEVT_SCROLL_LINEUP, 70);
    Scroll("IDC_CPERP_SLIDER", wxEVT_SCROLL_LINEUP, 70);
    EXPECT_EQ(CImageDocument::m_level, 50);
    EXPECT_DOUBLE_EQ(CImageDocument::m_cpp, 0.5);
    EXPECT_TRUE(m_redraws.empty());
}

TEST_F(MeasurementsPane, DraggingAThumbSwitchesSupersamplingOffUntilTheRelease)
{
    EdgeDocument edge;
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    // A thumb-track event starts a drag, which lowers supersampling to 1, and it still sets the
    // level.
    Scroll("IDC_MTF_LEVEL_SLIDER", wxEVT_SCROLL_THUMBTRACK, 40);
    EXPECT_EQ(CPlotBarValues::antialiasing_scale, 1);
    EXPECT_EQ(CImageDocument::m_level, 40); // the slider's own handler ran too
    Scroll("IDC_MTF_LEVEL_SLIDER", wxEVT_SCROLL_THUMBTRACK, 45);
    // The release ends the drag and brings back the factor 4 that was saved when the drag began.
    Scroll("IDC_MTF_LEVEL_SLIDER", wxEVT_SCROLL_THUMBRELEASE, 45);
    EXPECT_EQ(CPlotBarValues::antialiasing_scale, 4);
    EXPECT_EQ(CImageDocument::m_level, 45);
    EXPECT_FALSE(g_slider_dragging);
}

TEST_F(MeasurementsPane, DragThatLostTheMouseRestoresSupersamplingWhenIdle)
{
    EdgeDocument edge;
    m_main.active_doc = edge.doc.get();
    PumpEvents();
    Scroll("IDC_RISE_SLIDER", wxEVT_SCROLL_THUMBTRACK, 40);
    ASSERT_EQ(CPlotBarValues::antialiasing_scale, 1);
    // No release comes, and no button is held any more.
    PumpEvents();
    // The idle pass restores the fixture's factor 4 without any release event.
    EXPECT_EQ(CPlotBarValues::antialiasing_scale, 4);
    EXPECT_FALSE(g_slider_dragging);
}

// A pane its dock has no room for may be handed a stale size of 1 pixel, or none: its group
// boxes keep their width then, as a GTK frame cannot be drawn narrower than its border, and
// take the pane's width again once it has room.
TEST_F(MeasurementsPane, WithoutRoomTheGroupBoxesKeepTheirWidth)
{
    std::vector<const wxStaticBox*> boxes;
    // Only the pane's direct children are searched for static boxes.
    for (const wxWindow* child : mp_panel->GetChildren())
        if (const auto* box = dynamic_cast<const wxStaticBox*>(child))
            boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 4u); // the read-outs, the MTF level, the rise and the frequency
    // Docked, once the frame has its size.
    ASSERT_TRUE(testsupport::WaitUntil([this] { return mp_panel->GetClientSize().x >= 100; }));
    const int width = mp_panel->GetClientSize().x;
    for (const wxSize& none : {wxSize(1, 1), wxSize(0, 0)})
    {
        // Both a 1 x 1 and a 0 x 0 size are tried, and after each the boxes must keep the width
        // read before.
        mp_panel->SetSize(none);
        PumpEvents();
        for (const wxStaticBox* box : boxes)
            EXPECT_EQ(box->GetSize().x, width) << none.x << "x" << none.y;
    }
    // With room again, each box follows the new client width.
    mp_panel->SetSize(wxSize(300, 400));
    PumpEvents();
    for (const wxStaticBox* box : boxes)
        EXPECT_EQ(box->GetSize().x, mp_panel->GetClientSize().x);
}

} // namespace
