#pragma once

#include "dialogs/settings_backup.h"
#include "support/gui/dialog_answers.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <functional>

class wxTextCtrl;

using testsupport::ClickButton;
using testsupport::ExpectMessageBox;
using testsupport::RunModal;
using testsupport::ShownMessage;

// Whether the field's whole text is selected.
bool WholeTextSelected(const wxTextCtrl& field);

// A settings dialog shown (not modally) for one test and destroyed after it; the settings it
// may change are put back when the test ends.
template <class Dialog>
class SettingsDialogTest : public ::testing::Test
{
protected:
    template <class... T>
    explicit SettingsDialogTest(T&... settings) : m_settings(settings...)
    {
    }

    // Builds and shows the dialog, once the test has given the settings their values.
    void ShowDialog(const char* title)
    {
        m_dialog = new Dialog(nullptr, wxID_ANY, title);
        ASSERT_TRUE(m_dialog->CreateControls());
        m_dialog->Show();
        testsupport::PumpEvents();
    }

    void TearDown() override
    {
        if (m_dialog)
            m_dialog->Destroy();
        testsupport::PumpEvents();
        m_settings.Restore();
    }

    // Presses OK expecting a refusal in an "Error" box with the error icon; its message.
    wxString RefusedOK()
    {
        ShownMessage shown;
        wxTEST_DIALOG(ClickButton(*m_dialog, wxID_OK), ExpectMessageBox(shown));
        EXPECT_EQ(shown.caption, "Error");
        EXPECT_TRUE(shown.style & wxICON_ERROR);
        EXPECT_TRUE(m_dialog->IsShown()) << "the dialog stays open";
        return shown.message;
    }

    SettingsBackup m_settings;
    Dialog* m_dialog = nullptr;
};
