#pragma once

#include "dialogs/settings_backup.h"
#include "support/gui/gui_events.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <functional>

class wxTextCtrl;

// What a message box showed.
struct ShownMessage
{
    wxString message;
    wxString caption;
    long style = 0;
};

// Expects a message box, records what it showed into `shown` and answers it with OK; use with
// wxTEST_DIALOG.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    explicit ExpectMessageBox(ShownMessage& shown) : m_shown(&shown) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_shown->message = dialog->GetMessage();
        m_shown->caption = dialog->GetCaption();
        m_shown->style = dialog->GetMessageDialogStyle();
        return wxID_OK;
    }

private:
    ShownMessage* m_shown;
};

// Clicks the button with this id among the window's descendants, as the user would: the
// click reaches the button's own handlers first, then its parents'.
void ClickButton(wxWindow& window, int id);

// Shows the dialog modally and, once its modal loop runs, does what the user does; the code the
// dialog ended with. A dialog that the actions leave open is a test failure, and is ended.
int RunModal(wxDialog& dialog, const std::function<void()>& actions);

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
