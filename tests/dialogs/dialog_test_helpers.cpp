#include "dialog_test_helpers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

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

bool WholeTextSelected(const wxTextCtrl& field)
{
    long from = 0, to = 0;
    field.GetSelection(&from, &to);
    return from == 0 && to == field.GetLastPosition();
}
