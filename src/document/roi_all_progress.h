#pragma once

#include "engine/progress.h"

#include <wx/string.h>

class IDocumentHost;

// Shows the automatic detection's progress on the main frame's status line.
class CROI_ALL_Progress final : public IProgress
{
public:
    explicit CROI_ALL_Progress(IDocumentHost* frame) : mp_frame(frame) {}

    void SetRange(int total) override;
    void SetPosition(int pos, const char* text) override;
    void SetPositionFormat(int pos, const char* format, int value) override;

private:
    void Show(int pos, const wxString& text);

    int m_total = 0;
    IDocumentHost* mp_frame; // the main frame's services, not owned
};
