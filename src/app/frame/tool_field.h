#pragma once

#include <wx/textctrl.h>

// A text field of the toolbars, whose validator filters what is typed. A character pressed
// with Alt is no typing but a menu's mnemonic: neither the validator nor the field takes it,
// so that it opens its menu as it does from every other window.
class CToolField : public wxTextCtrl
{
public:
    CToolField(wxWindow* parent, int id, const wxString& text, const wxValidator& validator);

protected:
    bool TryBefore(wxEvent& event) override;
};
