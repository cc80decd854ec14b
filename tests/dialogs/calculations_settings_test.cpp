/*
 * Drives the calculation settings dialog through its combo boxes, check boxes, text fields and
 * preset buttons, and checks the CCalculationsSettingsValues it writes. SetUp moves every setting
 * away from the defaults and from both presets, then shows the dialog, so each control's first
 * value, each preset's effect and each restore can be told apart. OK stores every control and
 * rebuilds the description texts, while a refused OK keeps the dialog open with the field's
 * message. Cancel and the close box restore the values the settings had when the controls were
 * built, even after presets and refused OKs. A second fixture covers a stored value that has no
 * combo item.
 */
#include "dialogs/calculations_settings.h"

#include "dialog_test_helpers.h"
#include "dialogs/dialog_ids.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

using testsupport::PumpEvents;

namespace
{

using C = CCalculationsSettingsValues;

class CalculationsSettingsDialog : public SettingsDialogTest<CCalculationsSettings>
{
protected:
    // The three description texts are handed over with the fifteen settings because both building
    // the controls and OK rewrite them.
    CalculationsSettingsDialog()
        : SettingsDialogTest(C::Subsampling, C::Interpolation, C::EdgeDetection, C::ColorConversion, C::DifferenceSheme,
                             C::LinearRegression, C::LSFMaxAlign, C::HammingOn, C::HammingR, C::DFTCorrection,
                             C::DefaultGamma, C::DefaultDesharp, C::DefaultMTF, C::mSensorWidth, C::mUseEXIFData,
                             C::settings_code, C::settings_summary, C::settings_block)
    {
    }

    void SetUp() override
    {
        // Far from the defaults and from both presets.
        C::Subsampling = 8;
        C::Interpolation = 1;
        C::EdgeDetection = 0;
        C::ColorConversion = 0;
        C::DifferenceSheme = 0;
        C::LinearRegression = false;
        C::LSFMaxAlign = false;
        C::HammingOn = false;
        C::HammingR = 30.0;
        C::DFTCorrection = false;
        C::DefaultGamma = 0.45;
        C::DefaultDesharp = 0.3;
        C::DefaultMTF = 40;
        C::mSensorWidth = 36.0;
        C::mUseEXIFData = false;
        // The code is cleared so that ControlsShowTheSettings can prove the dialog rebuilt it on
        // its own.
        C::settings_code.clear();
        ShowDialog("Calculation settings");
    }

    // The fifteen settings as SetUp gives them.
    void ExpectSettingsOfSetUp()
    {
        EXPECT_EQ(C::Subsampling, 8);
        EXPECT_EQ(C::Interpolation, 1);
        EXPECT_EQ(C::EdgeDetection, 0);
        EXPECT_EQ(C::ColorConversion, 0);
        EXPECT_EQ(C::DifferenceSheme, 0);
        EXPECT_FALSE(C::LinearRegression);
        EXPECT_FALSE(C::LSFMaxAlign);
        EXPECT_FALSE(C::HammingOn);
        EXPECT_EQ(C::HammingR, 30.0);
        EXPECT_FALSE(C::DFTCorrection);
        EXPECT_EQ(C::DefaultGamma, 0.45);
        EXPECT_EQ(C::DefaultDesharp, 0.3);
        EXPECT_EQ(C::DefaultMTF, 40);
        EXPECT_EQ(C::mSensorWidth, 36.0);
        EXPECT_FALSE(C::mUseEXIFData);
    }
};

TEST_F(CalculationsSettingsDialog, ControlsShowTheSettings)
{
    // The combo items follow the stored numbers: colour 0 is BT.601, edge 0 is Centroid,
    // interpolation 1 is Nearest neighbor and difference 0 is [-1, 1].
    EXPECT_EQ(m_dialog->mp_color_combo->GetValue(), "BT.601");
    EXPECT_EQ(m_dialog->mp_edge_combo->GetValue(), "Centroid");
    EXPECT_EQ(m_dialog->mp_interpolation_combo->GetValue(), "Nearest neighbor");
    EXPECT_EQ(m_dialog->mp_difference_combo->GetValue(), "[-1, 1]");
    EXPECT_FALSE(m_dialog->mp_lr_check->GetValue());
    EXPECT_FALSE(m_dialog->mp_hamming_check->GetValue());
    EXPECT_FALSE(m_dialog->mp_dft_check->GetValue());
    EXPECT_FALSE(m_dialog->mp_lsf_align_check->GetValue());
    EXPECT_FALSE(m_dialog->mp_exif_check->GetValue());
    EXPECT_EQ(m_dialog->mp_scale_text->GetValue(), "8");
    // The radius shows one decimal and the sensor width shows two.
    EXPECT_EQ(m_dialog->mp_radius_text->GetValue(), "30.0");
    EXPECT_EQ(m_dialog->mp_gamma_text->GetValue(), "0.45");
    EXPECT_EQ(m_dialog->mp_sensor_text->GetValue(), "36.00");
    EXPECT_EQ(m_dialog->mp_mtf_text->GetValue(), "40");
    // Building the controls rebuilds the description texts.
    EXPECT_EQ(C::settings_code, "8;N;C;601;11;F;F;F;30.0;F");
}

TEST_F(CalculationsSettingsDialog, OKStoresEveryControlAndRebuildsTheTexts)
{
    // Shown modally, the dialog fills its controls again from the settings; the user edits them then.
    const int code = RunModal(*m_dialog, [this] {
        // The colour item 1 is BT.709 and stores 1. The edge item 2 stores 2, the interpolation
        // item 0 stores 0 and the difference item 1 stores 1, as the checks after the loop expect.
        m_dialog->mp_color_combo->SetSelection(1);
        m_dialog->mp_edge_combo->SetSelection(2);
        m_dialog->mp_interpolation_combo->SetSelection(0);
        m_dialog->mp_difference_combo->SetSelection(1);
        m_dialog->mp_lr_check->SetValue(true);
        m_dialog->mp_hamming_check->SetValue(true);
        m_dialog->mp_dft_check->SetValue(true);
        m_dialog->mp_lsf_align_check->SetValue(true);
        m_dialog->mp_exif_check->SetValue(true);
        m_dialog->mp_scale_text->SetValue("12");
        m_dialog->mp_radius_text->SetValue("55.5");
        m_dialog->mp_gamma_text->SetValue("2.2");
        m_dialog->mp_sensor_text->SetValue("17.3");
        m_dialog->mp_mtf_text->SetValue("30");
        ClickButton(*m_dialog, wxID_OK);
    });
    EXPECT_EQ(code, wxID_OK);
    EXPECT_EQ(C::ColorConversion, 1);
    EXPECT_EQ(C::EdgeDetection, 2);
    EXPECT_EQ(C::Interpolation, 0);
    EXPECT_EQ(C::DifferenceSheme, 1);
    EXPECT_TRUE(C::LinearRegression);
    EXPECT_TRUE(C::HammingOn);
    EXPECT_TRUE(C::DFTCorrection);
    EXPECT_TRUE(C::LSFMaxAlign);
    EXPECT_TRUE(C::mUseEXIFData);
    EXPECT_EQ(C::Subsampling, 12);
    EXPECT_EQ(C::HammingR, 55.5);
    EXPECT_EQ(C::DefaultGamma, 2.2);
    EXPECT_EQ(C::mSensorWidth, 17.3);
    EXPECT_EQ(C::DefaultMTF, 30);
    // None of the edits touch the desharp value, so OK leaves SetUp's 0.3.
    EXPECT_EQ(C::DefaultDesharp, 0.3);
    // Every changed control shows up in the rebuilt code, with the radius written to one decimal
    // as 55.5.
    EXPECT_EQ(C::settings_code, "12;L;CH;709;101;T;T;T;55.5;T");
}

TEST_F(CalculationsSettingsDialog, RefusedFieldsKeepTheDialogOpenWithTheirMessage)
{
    struct Case
    {
        // A pointer to member lets one loop reach each text field of the dialog under test.
        wxTextCtrl* CCalculationsSettings::*field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&CCalculationsSettings::mp_scale_text, "21", "Enter a number between 4 and 20"},
        {&CCalculationsSettings::mp_scale_text, "", "Enter a number between 4 and 20"},
        {&CCalculationsSettings::mp_radius_text, "abc", "Enter a number between 4.00 and 500.00"},
        {&CCalculationsSettings::mp_gamma_text, "0.14", "Enter a number between 0.15 and 6.00"},
        {&CCalculationsSettings::mp_sensor_text, "0", "Enter a number between 0.01 and 1000000.00"},
        {&CCalculationsSettings::mp_mtf_text, "-1", "Enter a number between 0 and 100"},
    };
    for (const Case& c : cases)
    {
        wxTextCtrl* field = m_dialog->*c.field;
        // Each case puts the accepted text back, so the next case has only its own field out of
        // range; reading stops at the first refused field.
        const wxString accepted = field->GetValue();
        field->SetValue(c.text);
        EXPECT_EQ(RefusedOK(), c.message) << c.text;
        // A refused field comes back with all of its text selected.
        EXPECT_TRUE(WholeTextSelected(*field)) << c.text;
        field->SetValue(accepted);
    }
}

TEST_F(CalculationsSettingsDialog, CancelRestoresEverySettingAfterPresetsAndARefusedOK)
{
    m_dialog->mp_edge_combo->SetSelection(1);
    // The preset writes its values into the settings at once, before any OK.
    ClickButton(*m_dialog, ID_ISO12233_SETTINGS);
    m_dialog->mp_exif_check->SetValue(true);
    m_dialog->mp_mtf_text->SetValue("70");
    m_dialog->mp_radius_text->SetValue("12abc");
    // The refused OK has already written the EXIF box and the radius prefix into the settings, as
    // the two checks below show.
    RefusedOK();
    // What the parser made of the radius text stays until the user corrects it or cancels.
    EXPECT_EQ(C::HammingR, 12.0);
    EXPECT_TRUE(C::mUseEXIFData);

    // Cancel from the modal loop restores all fifteen settings to SetUp's values, not to the
    // preset's.
    EXPECT_EQ(RunModal(*m_dialog, [this] { ClickButton(*m_dialog, wxID_CANCEL); }), wxID_CANCEL);
    ExpectSettingsOfSetUp();
}

TEST_F(CalculationsSettingsDialog, CloseBoxActsAsCancel)
{
    // The preset is applied before the modal loop, and closing still brings back the values from
    // before it.
    ClickButton(*m_dialog, ID_DEFAULT_SETTINGS);
    EXPECT_EQ(RunModal(*m_dialog, [this] { m_dialog->Close(); }), wxID_CANCEL);
    ExpectSettingsOfSetUp();
}

TEST_F(CalculationsSettingsDialog, DefaultPresetSetsTheMethodAndShowsIt)
{
    m_dialog->mp_scale_text->SetValue("15");
    // The preset refills every control from the settings, so the typed 15 gives way to 10 and the
    // radius gets two decimals.
    ClickButton(*m_dialog, ID_DEFAULT_SETTINGS);
    EXPECT_EQ(C::Subsampling, 10);
    EXPECT_EQ(C::EdgeDetection, 1);
    EXPECT_EQ(m_dialog->mp_scale_text->GetValue(), "10") << "an unconfirmed scale is lost";
    EXPECT_EQ(m_dialog->mp_color_combo->GetValue(), "BT.709");
    EXPECT_EQ(m_dialog->mp_edge_combo->GetValue(), "Intensity based");
    EXPECT_EQ(m_dialog->mp_interpolation_combo->GetValue(), "Linear interpolation");
    EXPECT_EQ(m_dialog->mp_difference_combo->GetValue(), "[-1, 0, 1]");
    EXPECT_TRUE(m_dialog->mp_lr_check->GetValue());
    EXPECT_TRUE(m_dialog->mp_hamming_check->GetValue());
    EXPECT_TRUE(m_dialog->mp_dft_check->GetValue());
    EXPECT_TRUE(m_dialog->mp_lsf_align_check->GetValue());
    EXPECT_FALSE(m_dialog->mp_exif_check->GetValue()) << "the EXIF switch is no part of a preset";
    EXPECT_EQ(m_dialog->mp_radius_text->GetValue(), "40.00");
    EXPECT_EQ(m_dialog->mp_gamma_text->GetValue(), "0.45");
    EXPECT_EQ(m_dialog->mp_sensor_text->GetValue(), "36.00");
    EXPECT_EQ(m_dialog->mp_mtf_text->GetValue(), "40");
}

TEST_F(CalculationsSettingsDialog, ISO12233PresetKeepsTheGammaThroughOK)
{
    // After this preset the radius text has one decimal and the gamma field keeps 0.45, which OK
    // then reads back unchanged.
    ClickButton(*m_dialog, ID_ISO12233_SETTINGS);
    EXPECT_EQ(m_dialog->mp_scale_text->GetValue(), "4");
    EXPECT_EQ(m_dialog->mp_edge_combo->GetValue(), "Centroid + Hamming");
    EXPECT_EQ(m_dialog->mp_interpolation_combo->GetValue(), "Nearest neighbor");
    EXPECT_EQ(m_dialog->mp_radius_text->GetValue(), "40.0");
    EXPECT_EQ(m_dialog->mp_gamma_text->GetValue(), "0.45");
    ClickButton(*m_dialog, wxID_OK);
    EXPECT_EQ(C::DefaultGamma, 0.45);
    EXPECT_EQ(C::Subsampling, 4);
    EXPECT_EQ(C::Interpolation, 1);
    EXPECT_EQ(C::EdgeDetection, 2);
}

TEST_F(CalculationsSettingsDialog, CentroidChosenThenCancelledLeavesTheEdgeMethod)
{
    // This is set after SetUp built the controls, so the backup still holds 0.
    C::EdgeDetection = 1;
    // Item 0 is Centroid, and Cancel restores the backup rather than the 1 set above.
    m_dialog->mp_edge_combo->SetSelection(0);
    ClickButton(*m_dialog, wxID_CANCEL);
    EXPECT_EQ(C::EdgeDetection, 0) << "the backup was taken when the controls were built";
}

// This fixture backs up only what its test changes and has no SetUp of its own, so the test sets
// the stored values first and then calls ShowDialog.
class CalculationsSettingsStoredValues : public SettingsDialogTest<CCalculationsSettings>
{
protected:
    CalculationsSettingsStoredValues()
        : SettingsDialogTest(C::ColorConversion, C::EdgeDetection, C::settings_code, C::settings_summary,
                             C::settings_block)
    {
    }
};

TEST_F(CalculationsSettingsStoredValues, AValueWithoutAnItemShowsNoneAndSurvivesOK)
{
    // A stored colour conversion of 2 measures like BT.709 but has no item of its own.
    C::ColorConversion = 2;
    C::EdgeDetection = 1;
    ShowDialog("Calculation settings");
    // A stored 2 selects no item, and OK must write 2 back rather than anything taken from the
    // empty selection.
    EXPECT_EQ(m_dialog->mp_color_combo->GetSelection(), wxNOT_FOUND);
    ClickButton(*m_dialog, wxID_OK);
    EXPECT_EQ(C::ColorConversion, 2);
    EXPECT_EQ(C::EdgeDetection, 1);
}

} // namespace
