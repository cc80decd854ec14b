/*
 * Defines the event type and builds events that carry the id of the field whose value was refused.
 */
#include "app/frame/wrong_value_event.h"

wxDEFINE_EVENT(g_wrong_value_event_type, CWrongValueEvent);

CWrongValueEvent::CWrongValueEvent(int field_id) : wxCommandEvent(g_wrong_value_event_type, wxID_ANY), m_field_id(field_id)
{
}
