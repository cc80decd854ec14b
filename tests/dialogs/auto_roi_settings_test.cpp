/*
 * Drives the Auto ROI settings dialog through its sliders, check boxes and buttons, and checks the
 * CAutoROISettingsValues settings it writes. Before each test the fixture sets the four settings
 * to known values and shows the dialog. Drag moves a slider the way a user would, so the dialog's
 * handlers change the settings at once and then refresh the texts and sliders. OK and Cancel are
 * tried both inside RunModal and on the already shown dialog. Cancel and the close box must both
 * bring back the values SetUp gave.
 */
#include "dialogs/auto_roi_settings.h"

#include "dialog_test_helpers.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/stattext.h>

using testsupport::PumpEvents;

namespace
{

using A = CAutoROISettingsValues;

class AutoROISettingsDialog : public SettingsDialogTest<CAutoROISettings>
{
protected:
    // Every setting a test may change is handed to the base together with the dialog type.
    AutoROISettingsDialog() : SettingsDialogTest(A::AngleTol, A::MinDist, A::MaxDist, A::EdgeOrient) {}

    void SetUp() override
    {
        A::AngleTol = 1.0f;
        A::MinDist = 0.2f;
        A::MaxDist = 0.5f;
        // Bits 1 and 4 tick the horizontal and the vertical to-center boxes, as
        // ControlsShowTheSettings checks.
        A::EdgeOrient = 1 + 4;
        ShowDialog("Auto ROI settings");
    }

    // The id must name a control of this type inside the dialog, since the cast and the
    // dereference take that on trust.
    wxSlider& Slider(int id) { return *static_cast<wxSlider*>(m_dialog->FindWindow(id)); }
    wxCheckBox& Check(int id) { return *static_cast<wxCheckBox*>(m_dialog->FindWindow(id)); }
    wxString Label(int id) { return m_dialog->FindWindow(id)->GetLabel(); }

    // The user drags a slider to a position; the texts and sliders follow on the next idle time.
    void Drag(int id, int position)
    {
        wxSlider& slider = Slider(id);
        // In wxWidgets, SetValue sends no scroll event, so it is the thumb-track event below that
        // runs the dialog's handler. The event object is set so that the handler sees which slider
        // moved.
        slider.SetValue(position);
        wxScrollEvent drag(wxEVT_SCROLL_THUMBTRACK, id, position, wxHORIZONTAL);
        drag.SetEventObject(&slider);
        slider.ProcessWindowEvent(drag);
        // Running the update-UI handlers now takes the place of the idle time in which the dialog
        // refreshes its texts and clamped sliders.
        m_dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }

    void ExpectSettingsOfSetUp()
    {
        EXPECT_EQ(A::AngleTol, 1.0f);
        EXPECT_EQ(A::MinDist, 0.2f);
        EXPECT_EQ(A::MaxDist, 0.5f);
        EXPECT_EQ(A::EdgeOrient, 1 + 4);
    }
};

TEST_F(AutoROISettingsDialog, ControlsShowTheSettings)
{
    // The texts are set in idle time, which SetUp gave the shown dialog.
    // 1 degree is position 25; the distances 20 and 50 hundredths.
    EXPECT_EQ(Slider(CAutoROISettings::ID_ANGLE_SLIDER).GetValue(), 25);
    EXPECT_EQ(Slider(CAutoROISettings::ID_MIN_SLIDER).GetValue(), 20);
    EXPECT_EQ(Slider(CAutoROISettings::ID_MAX_SLIDER).GetValue(), 50);
    // The text shows 5 degrees minus and plus the tolerance, so a tolerance of 1 gives 4.00 -
    // 6.00.
    EXPECT_EQ(Label(CAutoROISettings::ID_ANGLE_TEXT), "Angle tolerance: 4.00 - 6.00 deg");
    EXPECT_EQ(Label(CAutoROISettings::ID_RANGE_TEXT), "Search range: 20% - 50% from center");
    EXPECT_TRUE(Check(CAutoROISettings::ID_HORIZONTAL_TO_CENTER).GetValue());
    EXPECT_FALSE(Check(CAutoROISettings::ID_HORIZONTAL_FROM_CENTER).GetValue());
    EXPECT_TRUE(Check(CAutoROISettings::ID_VERTICAL_TO_CENTER).GetValue());
    EXPECT_FALSE(Check(CAutoROISettings::ID_VERTICAL_FROM_CENTER).GetValue());
}

TEST_F(AutoROISettingsDialog, AngleSliderSetsTheToleranceAndItsText)
{
    Drag(CAutoROISettings::ID_ANGLE_SLIDER, 50);
    EXPECT_EQ(A::AngleTol, 2.0f);
    EXPECT_EQ(Label(CAutoROISettings::ID_ANGLE_TEXT), "Angle tolerance: 3.00 - 7.00 deg");
}

TEST_F(AutoROISettingsDialog, MinimumPushesTheMaximumSlider)
{
    // A minimum of 0.6 leaves less than a tenth below the maximum of 0.5, so the maximum is pushed
    // to 0.7 and its slider to 70.
    Drag(CAutoROISettings::ID_MIN_SLIDER, 60);
    EXPECT_EQ(A::MinDist, 0.6f);
    EXPECT_FLOAT_EQ(A::MaxDist, 0.7f);
    EXPECT_EQ(Slider(CAutoROISettings::ID_MAX_SLIDER).GetValue(), 70);
    EXPECT_EQ(Label(CAutoROISettings::ID_RANGE_TEXT), "Search range: 60% - 70% from center");

    // 95 lies beyond the highest minimum of 0.9, so the slider is put back to 90 and the maximum
    // goes to 100.
    Drag(CAutoROISettings::ID_MIN_SLIDER, 95);
    EXPECT_EQ(A::MinDist, 0.9f);
    EXPECT_EQ(Slider(CAutoROISettings::ID_MIN_SLIDER).GetValue(), 90);
    EXPECT_EQ(Slider(CAutoROISettings::ID_MAX_SLIDER).GetValue(), 100);
}

TEST_F(AutoROISettingsDialog, MaximumAtZeroStopsAtATenth)
{
    // A maximum of 0 would leave no tenth above the minimum of 0, so it stops at 0.1 and the
    // minimum stays at 0.
    Drag(CAutoROISettings::ID_MAX_SLIDER, 0);
    EXPECT_EQ(A::MaxDist, 0.1f);
    EXPECT_EQ(A::MinDist, 0.0f);
    EXPECT_EQ(Slider(CAutoROISettings::ID_MAX_SLIDER).GetValue(), 10);
    EXPECT_EQ(Slider(CAutoROISettings::ID_MIN_SLIDER).GetValue(), 0);
}

TEST_F(AutoROISettingsDialog, OKTakesTheOrientationBoxes)
{
    const int code = RunModal(*m_dialog, [this] {
        Check(CAutoROISettings::ID_HORIZONTAL_TO_CENTER).SetValue(false);
        Check(CAutoROISettings::ID_VERTICAL_TO_CENTER).SetValue(false);
        Check(CAutoROISettings::ID_VERTICAL_FROM_CENTER).SetValue(true);
        ClickButton(*m_dialog, wxID_OK);
    });
    EXPECT_EQ(code, wxID_OK);
    // Only the vertical from-center box is still ticked, and it alone is bit 8.
    EXPECT_EQ(A::EdgeOrient, 8);
}

TEST_F(AutoROISettingsDialog, NoOrientationTickedStoresZero)
{
    // The loop needs the four box identifiers to be consecutive, from horizontal-to-center up to
    // vertical-from-center.
    for (int id = CAutoROISettings::ID_HORIZONTAL_TO_CENTER; id <= CAutoROISettings::ID_VERTICAL_FROM_CENTER; ++id)
        Check(id).SetValue(false);
    // There is no modal loop here, yet OK on the shown dialog still stores the mask and hides the
    // dialog.
    ClickButton(*m_dialog, wxID_OK);
    EXPECT_FALSE(m_dialog->IsShown());
    EXPECT_EQ(A::EdgeOrient, 0);
}

TEST_F(AutoROISettingsDialog, CancelRestoresTheSettingsTheSlidersMoved)
{
    // Both drags change the settings at once, so Cancel has to put back the values SetUp gave,
    // along with the untouched orientation mask.
    const int code = RunModal(*m_dialog, [this] {
        Drag(CAutoROISettings::ID_ANGLE_SLIDER, 100);
        Drag(CAutoROISettings::ID_MIN_SLIDER, 80);
        Check(CAutoROISettings::ID_HORIZONTAL_FROM_CENTER).SetValue(true);
        ClickButton(*m_dialog, wxID_CANCEL);
    });
    EXPECT_EQ(code, wxID_CANCEL);
    ExpectSettingsOfSetUp();
}

TEST_F(AutoROISettingsDialog, CloseBoxActsAsCancel)
{
    // The drag happens before the modal loop, yet closing still brings back both distances.
    Drag(CAutoROISettings::ID_MAX_SLIDER, 30);
    EXPECT_EQ(RunModal(*m_dialog, [this] { m_dialog->Close(); }), wxID_CANCEL);
    ExpectSettingsOfSetUp();
}

} // namespace
