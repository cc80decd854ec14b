#include "dialogs/entry_error_box.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>

void ShowEntryError(wxWindow* dialog, const std::vector<wxTextCtrl*>& fields, const wxString& message)
{
    // Fields are selected and focused before the modal box appears; an empty list only shows the
    // box.
    for (wxTextCtrl* field : fields)
    {
        field->SelectAll();
        field->SetFocus();
    }
    wxMessageBox(message, "Error", wxOK | wxICON_ERROR, dialog);
}
