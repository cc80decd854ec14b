/*
 * Drives the chessboard settings dialog on screen. Each test gives the shared
 * CChessBoardSettingsValues statics their values, shows the dialog, presses its buttons and then
 * checks the statics, the controls and any saved chart. Save requests go to a
 * CFileDialogReplacement that writes into a scratch folder and records the request, so no toolkit
 * dialog appears. SettingsDialogTest backs up the eight statics passed to it and restores them
 * after each test, so a test may leave defaults or refused values behind.
 */
#include "dialogs/chess_board_settings.h"

#include "dialog_test_helpers.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/file_dialog.h"
#include "support/gui/gui_events.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>

using testsupport::PumpEvents;
using testsupport::ScratchFolder;

namespace
{

using B = CChessBoardSettingsValues;

class ChessBoardSettingsDialog : public SettingsDialogTest<CChessBoardSettings>
{
protected:
    // Every static the dialog can change is listed, so each one is put back after the test.
    ChessBoardSettingsDialog() : SettingsDialogTest(B::W, B::H, B::cW, B::cH, B::dark, B::hili, B::angle, B::antial) {}

    // The values differ from the defaults, so the Default button's effect shows, and hili is 300,
    // above 255, so its low byte can be seen in the saved chart.
    void SetUp() override
    {
        B::W = 64;
        B::H = 48;
        B::cW = 4;
        B::cH = 3;
        B::dark = 10;
        B::hili = 300;
        B::angle = 0.0;
        B::antial = false;
        // Shown only after the statics are set, since the controls are filled from them when the
        // dialog is built.
        ShowDialog("Create chessboard chart");
    }

    // Called before TearDown's own restore, so only the dialog itself can have brought these
    // values back.
    void ExpectSettingsOfSetUp()
    {
        EXPECT_EQ(B::W, 64);
        EXPECT_EQ(B::H, 48);
        EXPECT_EQ(B::cW, 4);
        EXPECT_EQ(B::cH, 3);
        EXPECT_EQ(B::dark, 10);
        EXPECT_EQ(B::hili, 300);
        EXPECT_EQ(B::angle, 0.0);
        EXPECT_FALSE(B::antial);
    }

    // Answers the save dialog with a path in the scratch folder and the filter, recording the request.
    CFileDialogReplacement SaveAs(const std::string& name, int filter)
    {
        // name and filter are captured by value, so the answer stays valid after SaveAs returns;
        // each call records the request and counts itself.
        return CFileDialogReplacement([this, name, filter](const FileDialogRequest& request) {
            m_request = request;
            ++m_file_dialogs;
            FileDialogAnswer answer;
            // The name is given without an extension; the PNG filter's .png is added by the
            // dialog, as the OK test's loaded path shows.
            answer.paths.Add(wxString::FromUTF8(m_folder.Path(name)));
            answer.filter_index = filter;
            return answer;
        });
    }

    ScratchFolder m_folder;
    FileDialogRequest m_request;
    // Stays 0 when OK is refused before any file dialog is asked for.
    int m_file_dialogs = 0;
};

// Returns the red level after checking that all three channels agree, since the chart is grey.
int Grey(const wxImage& image, int x, int y)
{
    EXPECT_EQ(image.GetRed(x, y), image.GetGreen(x, y));
    EXPECT_EQ(image.GetRed(x, y), image.GetBlue(x, y));
    return image.GetRed(x, y);
}

TEST_F(ChessBoardSettingsDialog, ControlsShowTheSettings)
{
    EXPECT_EQ(m_dialog->mp_w_text->GetValue(), "64");
    EXPECT_EQ(m_dialog->mp_h_text->GetValue(), "48");
    EXPECT_EQ(m_dialog->mp_cw_text->GetValue(), "4");
    EXPECT_EQ(m_dialog->mp_ch_text->GetValue(), "3");
    EXPECT_EQ(m_dialog->mp_shadow_text->GetValue(), "10");
    EXPECT_EQ(m_dialog->mp_hilight_text->GetValue(), "300");
    // The angle is shown with one decimal.
    EXPECT_EQ(m_dialog->mp_angle_text->GetValue(), "0.0");
    EXPECT_FALSE(m_dialog->mp_antialias_check->GetValue());
    // Built from the statics, so it reflects what SetUp stored.
    EXPECT_EQ(CChessBoardSettings::MakeDefaultFileName(), "chart64x48_4_3(0.0deg)");
}

TEST_F(ChessBoardSettingsDialog, OKSavesAGreyChartUnderTheChosenNameWithThePNGExtension)
{
    // Filter 0 is the PNG entry of the wildcard checked below.
    const CFileDialogReplacement answer = SaveAs("chart64x48_4_3(0.0deg)", 0);
    EXPECT_EQ(RunModal(*m_dialog, [this] { ClickButton(*m_dialog, wxID_OK); }), wxID_OK);

    ASSERT_EQ(m_file_dialogs, 1);
    EXPECT_EQ(m_request.parent, m_dialog);
    EXPECT_EQ(m_request.message, "Save chessboard image");
    // No folder is suggested, only the default file name.
    EXPECT_EQ(m_request.default_dir, "");
    EXPECT_EQ(m_request.default_file, "chart64x48_4_3(0.0deg)");
    // Given in the program's form, with pattern lists ending in ';' and a closing "||";
    // ShowFileDialog converts it for the toolkit.
    EXPECT_EQ(m_request.wildcard, "PNG files (*.png)|*.png;|JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe;|"
                                  "BMP files(*.bmp)|*.bmp;|TIFF files(*.tiff;*.tif)|*.tiff;*.tif;|All files (*.*)|*.*||");
    EXPECT_EQ(m_request.style, wxFD_SAVE);

    wxImage chart;
    ASSERT_TRUE(chart.LoadFile(wxString::FromUTF8(m_folder.Path("chart64x48_4_3(0.0deg).png")), wxBITMAP_TYPE_PNG));
    ASSERT_EQ(chart.GetWidth(), 64);
    ASSERT_EQ(chart.GetHeight(), 48);
    // Cells of 16 x 16. The top-left pixel's lattice point (64 + 0, 48 + 0) lies in cell
    // (64 / 16, 48 / 16) = (4, 3), an odd sum: light, with the level 300 used as its low byte, 44.
    EXPECT_EQ(Grey(chart, 0, 0), 44);
    EXPECT_EQ(Grey(chart, 15, 15), 44);
    // Lattice point (80, 48) lies in cell (5, 3): an even sum, so dark, 10.
    EXPECT_EQ(Grey(chart, 16, 0), 10);
    // (64, 64) lies in cell (4, 4): even, dark.
    EXPECT_EQ(Grey(chart, 0, 16), 10);
    // (80, 64) lies in cell (5, 4): odd, light, 44.
    EXPECT_EQ(Grey(chart, 16, 16), 44);
    // (127, 95) lies in cell (7, 5): even, dark.
    EXPECT_EQ(Grey(chart, 63, 47), 10);
}

TEST_F(ChessBoardSettingsDialog, CancellingTheFileDialogStillEndsWithOKAndKeepsTheSettings)
{
    // An answer with no path counts as cancelled.
    const CFileDialogReplacement cancel([](const FileDialogRequest&) { return FileDialogAnswer{}; });
    const int code = RunModal(*m_dialog, [this] {
        m_dialog->mp_angle_text->SetValue("45");
        m_dialog->mp_antialias_check->SetValue(true);
        ClickButton(*m_dialog, wxID_OK);
    });
    // The dialog still closes with OK, and the angle at its upper limit of 45 and the checked
    // antialias box are kept.
    EXPECT_EQ(code, wxID_OK);
    EXPECT_EQ(B::angle, 45.0);
    EXPECT_TRUE(B::antial);
}

TEST_F(ChessBoardSettingsDialog, RefusedFieldsAreSelectedAndNoChartIsMade)
{
    // Installed only so that, if any file dialog were asked for, the count checked at the end
    // would reveal it.
    const CFileDialogReplacement answer = SaveAs("never.png", 0);
    struct Case
    {
        const char* name;
        std::vector<wxTextCtrl* CChessBoardSettings::*> fields;
        std::vector<const char*> texts;
        const char* message;
    };
    const Case cases[] = {
        {"zero cells",
         {&CChessBoardSettings::mp_cw_text, &CChessBoardSettings::mp_ch_text},
         {"0", "0"},
         "The parameter cannot be zero"},
        {"empty width", {&CChessBoardSettings::mp_w_text}, {""}, "The parameter cannot be zero"},
        {"more cells than pixels", {&CChessBoardSettings::mp_cw_text}, {"65"}, "There cannot be more cells than pixels"},
        {"angle 46", {&CChessBoardSettings::mp_angle_text}, {"46"}, "Enter a number between 0.00 and 45.00"},
        {"angle no number", {&CChessBoardSettings::mp_angle_text}, {"x"}, "Enter a number between 0.00 and 45.00"},
    };
    for (const Case& c : cases)
    {
        // Each case keeps the accepted texts and puts them back afterwards, so the next case
        // starts from fields that pass.
        std::vector<wxString> accepted;
        for (size_t i = 0; i < c.fields.size(); ++i)
        {
            wxTextCtrl* field = m_dialog->*c.fields[i];
            accepted.push_back(field->GetValue());
            field->SetValue(c.texts[i]);
        }
        // A cells-across of 65 exceeds the width of 64, so it gets the cells message.
        EXPECT_EQ(RefusedOK(), c.message) << c.name;
        // Each refused field is selected and focused in turn; the last one keeps the focus, and on
        // this toolkit only a focused field keeps its selection.
        EXPECT_TRUE(WholeTextSelected(*(m_dialog->*c.fields.back()))) << c.name;
        for (size_t i = 0; i < c.fields.size(); ++i)
            (m_dialog->*c.fields[i])->SetValue(accepted[i]);
    }
    EXPECT_EQ(m_file_dialogs, 0);
}

TEST_F(ChessBoardSettingsDialog, FailedSaveIsReportedAndKeepsTheDialogOpen)
{
    const CFileDialogReplacement answer = SaveAs("missing folder/chart.png", 0);
    // The folder does not exist, so the save fails; the message carries the path as answered, and
    // the dialog stays open.
    EXPECT_EQ(RefusedOK(), "Can't save image " + wxString::FromUTF8(m_folder.Path("missing folder/chart.png")));
}

// The Default button writes the default values into the statics at once, not only into the
// controls, and leaves the dialog open.
TEST_F(ChessBoardSettingsDialog, DefaultButtonShowsTheDefaultChart)
{
    ClickButton(*m_dialog, ID_DEFAULT_SETTINGS);
    EXPECT_TRUE(m_dialog->IsShown());
    EXPECT_EQ(B::W, 2400);
    EXPECT_EQ(B::H, 1800);
    EXPECT_EQ(B::hili, 255);
    EXPECT_EQ(m_dialog->mp_w_text->GetValue(), "2400");
    EXPECT_EQ(m_dialog->mp_h_text->GetValue(), "1800");
    EXPECT_EQ(m_dialog->mp_cw_text->GetValue(), "2");
    EXPECT_EQ(m_dialog->mp_ch_text->GetValue(), "2");
    EXPECT_EQ(m_dialog->mp_shadow_text->GetValue(), "0");
    EXPECT_EQ(m_dialog->mp_hilight_text->GetValue(), "255");
    EXPECT_EQ(m_dialog->mp_angle_text->GetValue(), "0.0");
    EXPECT_TRUE(m_dialog->mp_antialias_check->GetValue());
    EXPECT_EQ(CChessBoardSettings::MakeDefaultFileName(), "chart2400x1800_2_2(0.0deg)");
}

// Defaults, then a refused angle whose 50 is still stored; Cancel must bring back SetUp's values,
// angle 0 included.
TEST_F(ChessBoardSettingsDialog, CancelRestoresTheSettingsAfterDefaultsAndARefusedOK)
{
    const int code = RunModal(*m_dialog, [this] {
        ClickButton(*m_dialog, ID_DEFAULT_SETTINGS);
        m_dialog->mp_angle_text->SetValue("50");
        RefusedOK();
        EXPECT_EQ(B::angle, 50.0) << "the parsed angle is stored before its test";
        ClickButton(*m_dialog, wxID_CANCEL);
    });
    EXPECT_EQ(code, wxID_CANCEL);
    ExpectSettingsOfSetUp();
}

// The close box ends the modal loop with wxID_CANCEL and undoes the defaults just as Cancel does.
TEST_F(ChessBoardSettingsDialog, CloseBoxActsAsCancel)
{
    ClickButton(*m_dialog, ID_DEFAULT_SETTINGS);
    EXPECT_EQ(RunModal(*m_dialog, [this] { m_dialog->Close(); }), wxID_CANCEL);
    ExpectSettingsOfSetUp();
}

} // namespace
