#pragma once

#include <wx/string.h>

#include <vector>

class wxTextCtrl;
class wxWindow;

// Reports input that a settings dialog refuses: the fields' whole texts are selected and each
// gets the focus in turn, then a message box titled "Error" with an OK button and the error
// icon is shown over the dialog, which stays open.
void ShowEntryError(wxWindow* dialog, const std::vector<wxTextCtrl*>& fields, const wxString& message);
