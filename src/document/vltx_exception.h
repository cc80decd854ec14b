#pragma once

#include <wx/string.h>

// The program's one exception: a failure whose message is meant for the user. The image
// window shows it in a message box, batch mode writes it to its log.
class _VLTX_EXCEPTION
{
public:
    explicit _VLTX_EXCEPTION(const wxString& message) : m_message(message) {}

    wxString m_message;
};
