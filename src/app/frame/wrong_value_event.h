#pragma once

#include <wx/event.h>

// Posted to the main frame after a tool field refused its value, so that the focus goes
// back into the field once the message box and the focus change that led to it are over.
class CWrongValueEvent : public wxCommandEvent
{
public:
    explicit CWrongValueEvent(int field_id = wxID_ANY);
    CWrongValueEvent(const CWrongValueEvent& other) = default;

    wxEvent* Clone() const override { return new CWrongValueEvent(*this); }

    int m_field_id; // the id of the field whose value was refused
};

wxDECLARE_EVENT(g_wrong_value_event_type, CWrongValueEvent);

typedef void (wxEvtHandler::*CWrongValueEventFunction)(CWrongValueEvent&);
#define EVT_WRONG_VALUE(func)                                                                                          \
    wx__DECLARE_EVT0(g_wrong_value_event_type, wxEVENT_HANDLER_CAST(CWrongValueEventFunction, func))
