#include "app/frame/tool_field.h"

#include "app/frame/keyboard_routing.h"

CToolField::CToolField(wxWindow* parent, int id, const wxString& text, const wxValidator& validator)
    : wxTextCtrl(parent, id, text, wxDefaultPosition, wxSize(50, -1), wxTE_PROCESS_ENTER, validator, "text")
{
}

bool CToolField::TryBefore(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_CHAR)
    {
        const auto& key = static_cast<const wxKeyEvent&>(event);
        if (IsMnemonicKey({key.GetKeyCode(), key.GetModifiers()}))
        {
            // Skipped, the key stays unhandled and the toolkit offers it to the menu bar.
            event.Skip();
            return true;
        }
    }
    return wxTextCtrl::TryBefore(event);
}
