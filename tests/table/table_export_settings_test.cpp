// The table export settings dialog as the user meets it: its boxes and buttons, presets,
// OK and Cancel, in a modal loop and with real clicks.
#include "table/table_export_settings.h"

#include "export_fixture.h"
#include "support/gui/gui_events.h"
#include "support/gui/real_input.h"
#include "table/table_export_presets.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace exporttest;

// The flags the MTF preset switches on, by their place: file name, MTF50, MTF user defined,
// MTF by frequency and MTF at Nyquist.
const ExportFlags kMtfPreset = OnlyGroups({0, 5, 6, 7, 8});
// Some other flags to start from.
const ExportFlags kStart = OnlyGroups({1, 2, 9, 12});

// The dialog is built while the flags are kStart, so Cancel puts kStart back.
class TableExportSettingsDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dialog = new CTableExportSettings(nullptr);
        ASSERT_TRUE(m_dialog->CreateControls());
    }
    void TearDown() override
    {
        m_dialog->Destroy();
        testsupport::PumpEvents();
    }

    std::vector<wxCheckBox*> Boxes() const
    {
        std::vector<wxCheckBox*> boxes;
        for (wxWindow* child : m_dialog->GetChildren())
            if (auto* box = dynamic_cast<wxCheckBox*>(child))
                boxes.push_back(box);
        return boxes;
    }

    ExportFlags BoxStates() const
    {
        ExportFlags states{};
        const std::vector<wxCheckBox*> boxes = Boxes();
        for (size_t k = 0; k < boxes.size() && k < states.size(); ++k)
            states[k] = boxes[k]->GetValue();
        return states;
    }

    // What a click on the button sends.
    void Press(int id) const
    {
        wxWindow* button = m_dialog->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    // Runs the dialog modally while `user` acts on it; the dialog's answer.
    int ShowModalWhile(std::function<void()> user) const
    {
        m_dialog->CallAfter(std::move(user));
        return m_dialog->ShowModal();
    }

    const ScopedExportFlags m_flags{kStart}; // the previous flags come back after the test
    CTableExportSettings* m_dialog = nullptr;
};

TEST_F(TableExportSettingsDialog, HasABoxPerFlagAndThreePresetButtonsAboveOkAndCancel)
{
    const char* const labels[] = {"Name of file", "Selected EXIF data", "Base ROI info", "Additional ROI info",
                                  "Chromatic abberation", "MTF50", "MTF user defined",
                                  "MTF by user def. frequency", "MTF at Nyquist", "10-90% rise",
                                  "User defined rise", "Noise (shadows)", "Noise (highlights)"};
    const std::vector<wxCheckBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), std::size(labels));
    for (size_t k = 0; k < boxes.size(); ++k)
    {
        EXPECT_EQ(boxes[k]->GetLabel(), labels[k]);
        EXPECT_EQ(boxes[k]->GetName(), "check");
        if (k > 0)
        {
            EXPECT_GT(boxes[k]->GetPosition().y, boxes[k - 1]->GetPosition().y) << labels[k];
        }
    }
    const std::pair<int, const char*> buttons[] = {{8069, "Default"}, {8071, "MTF"}, {8072, "All"}};
    for (const auto& [id, label] : buttons)
    {
        const wxWindow* button = m_dialog->FindWindow(id);
        ASSERT_NE(button, nullptr) << label;
        EXPECT_EQ(button->GetLabel(), label);
        EXPECT_EQ(button->GetName(), "button");
        // the presets stand right of the boxes
        EXPECT_GT(button->GetPosition().x, boxes.front()->GetRect().GetRight()) << label;
    }
    const wxWindow* ok = m_dialog->FindWindow(wxID_OK);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(m_dialog->FindWindow(wxID_CANCEL), nullptr);
    EXPECT_GT(ok->GetPosition().y, boxes.back()->GetRect().GetBottom());
    EXPECT_EQ(m_dialog->GetTitle(), "Table export settings");
    EXPECT_EQ(m_dialog->GetName(), "dialog");
    EXPECT_TRUE(m_dialog->HasFlag(wxRESIZE_BORDER));
}

TEST_F(TableExportSettingsDialog, BoxesShowTheFlagsWhenShown)
{
    m_dialog->Show();
    testsupport::PumpEvents();
    EXPECT_EQ(BoxStates(), kStart);
    m_dialog->Hide();
}

// Unticking a box and then pressing a preset shows the preset in every box.
TEST_F(TableExportSettingsDialog, PresetSetsTheFlagsAndTheBoxesAtOnce)
{
    SetExportFlags(AllGroups());
    const struct
    {
        int id;
        ExportFlags expected;
    } presets[] = {
        {8071, kMtfPreset},
        {8069, DefaultGroups()},
        {8072, AllGroups()},
    };
    m_dialog->TransferDataToWindow();
    for (const auto& preset : presets)
    {
        Boxes().front()->SetValue(false);
        Press(preset.id);
        EXPECT_EQ(CurrentExportFlags(), preset.expected) << preset.id;
        EXPECT_EQ(BoxStates(), preset.expected) << preset.id;
    }
}

TEST_F(TableExportSettingsDialog, AllThenCancelLeavesTheFlagsAsBefore)
{
    const int answer = ShowModalWhile([this] {
        Press(8072);
        EXPECT_EQ(CurrentExportFlags(), AllGroups());
        Press(wxID_CANCEL);
    });
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_EQ(CurrentExportFlags(), kStart);
}

TEST_F(TableExportSettingsDialog, CloseBoxActsAsCancel)
{
    const int answer = ShowModalWhile([this] {
        Press(8071);
        m_dialog->Close();
    });
    EXPECT_EQ(answer, wxID_CANCEL);
    EXPECT_EQ(CurrentExportFlags(), kStart);
}

TEST_F(TableExportSettingsDialog, MtfThenOkLeavesExactlyTheMtfGroups)
{
    const int answer = ShowModalWhile([this] {
        Press(8071);
        Press(wxID_OK);
    });
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(CurrentExportFlags(), kMtfPreset);
}

TEST_F(TableExportSettingsDialog, OkTakesTheBoxesAndLeavesUntouchedFlagsAsTheyWere)
{
    EXPECT_EQ(ShowModalWhile([this] { Press(wxID_OK); }), wxID_OK);
    EXPECT_EQ(CurrentExportFlags(), kStart);

    ExportFlags expected = kStart;
    expected[0] = true; // "Name of file" ticked by the user
    EXPECT_EQ(ShowModalWhile([this] {
                  Boxes().front()->SetValue(true);
                  Press(wxID_OK);
              }),
              wxID_OK);
    EXPECT_EQ(CurrentExportFlags(), expected);
}

// Through the X server: the pointer clicks the "All" button, unticks "MTF50" and clicks OK.
TEST_F(TableExportSettingsDialog, RealClicksReachPresetsBoxesAndOk)
{
    SetExportFlags(NoGroups());
    m_dialog->Move(40, 40);
    m_dialog->Show();
    ASSERT_TRUE(testsupport::RepaintAndWait(*m_dialog));
    const auto centre = [](const wxWindow* window) {
        const wxRect rect = window->GetRect();
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    };
    testsupport::ClickAt(*m_dialog, centre(m_dialog->FindWindow(8072)));
    ASSERT_TRUE(testsupport::WaitUntil([] { return CurrentExportFlags() == AllGroups(); }));
    wxCheckBox* mtf50 = Boxes()[5];
    testsupport::ClickAt(*m_dialog, wxPoint(mtf50->GetPosition().x + 8, centre(mtf50).y));
    ASSERT_TRUE(testsupport::WaitUntil([mtf50] { return !mtf50->GetValue(); }));
    testsupport::ClickAt(*m_dialog, centre(m_dialog->FindWindow(wxID_OK)));
    ASSERT_TRUE(testsupport::WaitUntil([this] { return !m_dialog->IsShown(); }));
    ExportFlags expected = AllGroups();
    expected[5] = false;
    EXPECT_EQ(CurrentExportFlags(), expected);
}

} // namespace
