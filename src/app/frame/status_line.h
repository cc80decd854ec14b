#pragma once

#include <wx/colour.h>
#include <wx/statusbr.h>

// Width of the progress bar over a field `field_width` pixels wide: the fraction taken
// within 0 to 1 (NaN as 0), truncated toward zero.
int ProgressBarWidth(int field_width, float fraction);

// The main frame's status bar: five fields (the settings summary, the pointer position, the
// selection size, the pixel colour as text and as a swatch) and a progress bar that can be
// shown over the first field. The bar and the swatch are state that the paint handler draws:
// showing either repaints its field at once, so that a long computation that never returns
// to the event loop still shows its progress.
class CStatusLine : public wxStatusBar
{
public:
    static constexpr int kSummaryField = 0;
    static constexpr int kSwatchField = 4;

    // Fields -1 (the rest), 80, 80, 150 and 80 pixels wide, with a size grip; "Ready" in the first.
    explicit CStatusLine(wxWindow* parent);

    // A bar of `fraction` of the first field's width, with `text` on it. The field's own text
    // stays; the bar covers it until HideProgress.
    void ShowProgress(float fraction, const wxString& text);
    void HideProgress();
    bool IsProgressShown() const { return m_progress_shown; }

    // Fills the swatch field with colour.
    void ShowSwatch(const wxColour& colour);

protected:
    void DrawField(wxDC& dc, int i, int textHeight) override;
    void DoUpdateStatusText(int field) override;

private:
    // Repaints the field now; nothing while the bar is too narrow to hold it.
    void RepaintField(int field);
    void DrawProgress(wxDC& dc, const wxRect& field) const;

    bool m_progress_shown = false;
    float m_progress_fraction = 0;
    wxString m_progress_text;
    wxColour m_swatch; // invalid until the first ShowSwatch
};
