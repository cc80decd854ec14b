#pragma once

#include "view/panel.h"

class wxStaticText;

// The "Selected EXIF data" pane: the active document's camera data as one text.
class CExifPanel : public CPanel
{
public:
    // The pane with its text laid out, as the main frame docks it.
    static CExifPanel* Create(wxWindow* parent);

    void UpdateContent(const CImageDocument* doc) override;

    const wxStaticText& GetText() const { return *mp_text; }

private:
    CExifPanel() = default;

    wxStaticText* mp_text = nullptr;
};
