/*
 * Drives dialogs from inside their own modal loop: a button click is delivered as a command event,
 * and scripted actions are queued to run once ShowModal starts.
 */
#include "support/gui/dialog_answers.h"

#include <gtest/gtest.h>

namespace testsupport
{

void ClickButton(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

int RunModal(wxDialog& dialog, const std::function<void()>& actions)
{
    // CallAfter queues the actions, so they run inside the loop that ShowModal enters below, not
    // before it.
    dialog.CallAfter([&dialog, actions] {
        actions();
        if (dialog.IsModal())
        {
            ADD_FAILURE() << "the dialog is still open";
            dialog.EndModal(wxID_NONE);
        }
    });
    return dialog.ShowModal();
}

} // namespace testsupport
