#include "document/roi_all_progress.h"

#include "document/document_host.h"

void CROI_ALL_Progress::SetRange(int total)
{
    m_total = total;
}

void CROI_ALL_Progress::SetPosition(int pos, const char* text)
{
    Show(pos, wxString(text));
}

void CROI_ALL_Progress::SetPositionFormat(int pos, const char* format, int value)
{
    Show(pos, wxString::Format(wxString(format), value));
}

void CROI_ALL_Progress::Show(int pos, const wxString& text)
{
    // A scan without a single step has nothing to show, rather than 0 / 0.
    const double fraction = m_total > 0 ? pos / static_cast<double>(m_total) : 0.0;
    mp_frame->ShowProgress(static_cast<float>(fraction), text);
}
