/*
 * Tells whether a text field's selection runs from its start to its last position.
 */
#include "dialog_test_helpers.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

bool WholeTextSelected(const wxTextCtrl& field)
{
    long from = 0, to = 0;
    field.GetSelection(&from, &to);
    return from == 0 && to == field.GetLastPosition();
}
