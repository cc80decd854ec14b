#pragma once

#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <functional>

namespace testsupport
{

// What a message box showed, and over which window.
struct ShownMessage
{
    wxString message;
    wxString caption;
    long style = 0;
    wxWindow* parent = nullptr;
};

// Expects a message box, records what it showed into `shown` and answers it (wxID_OK unless
// told); use with wxTEST_DIALOG.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    explicit ExpectMessageBox(ShownMessage& shown, int answer = wxID_OK) : m_shown(&shown), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_shown->message = dialog->GetMessage();
        m_shown->caption = dialog->GetCaption();
        m_shown->style = dialog->GetMessageDialogStyle();
        m_shown->parent = dialog->GetParent();
        return m_answer;
    }

private:
    ShownMessage* m_shown;
    int m_answer;
};

// Clicks the button with this id among the window's descendants, as the user would: the
// click reaches the button's own handlers first, then its parents'.
void ClickButton(wxWindow& window, int id);

// Shows the dialog modally and, once its modal loop runs, does what the user does; the code the
// dialog ended with. A dialog that the actions leave open is a test failure, and is ended.
int RunModal(wxDialog& dialog, const std::function<void()>& actions);

} // namespace testsupport
