#include "app/frame/status_line.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

int ProgressBarWidth(int field_width, float fraction)
{
    const float within = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    return static_cast<int>(field_width * within);
}

// The frame sets the tool tip itself (the settings description), so the bar's own tips of
// cut field texts are off.
CStatusLine::CStatusLine(wxWindow* parent)
    : wxStatusBar(parent, 0, wxSTB_SIZEGRIP | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE, "status_line")
{
    const int widths[] = {-1, 80, 80, 150, 80};
    SetFieldsCount(5, widths);
    SetStatusText("Ready", kSummaryField);
}

void CStatusLine::ShowProgress(float fraction, const wxString& text)
{
    m_progress_shown = true;
    m_progress_fraction = fraction;
    m_progress_text = text;
    RepaintField(kSummaryField);
}

void CStatusLine::HideProgress()
{
    if (!m_progress_shown)
        return;
    m_progress_shown = false;
    RepaintField(kSummaryField);
}

void CStatusLine::ShowSwatch(const wxColour& colour)
{
    m_swatch = colour;
    RepaintField(kSwatchField);
}

// A bar narrower than its fixed fields (a window still being mapped) has fields of negative
// width, which the drawing library refuses to repaint or clip to; the bar is painted whole
// once it has its size.
void CStatusLine::RepaintField(int field)
{
    wxRect rect;
    if (!GetFieldRect(field, rect) || rect.IsEmpty())
        return;
    RefreshRect(rect, false);
    Update();
}

void CStatusLine::DoUpdateStatusText(int field)
{
    wxRect rect;
    if (GetFieldRect(field, rect) && !rect.IsEmpty())
        wxStatusBar::DoUpdateStatusText(field);
}

void CStatusLine::DrawField(wxDC& dc, int i, int textHeight)
{
    wxRect field;
    if (!GetFieldRect(i, field) || field.IsEmpty())
        return;
    wxStatusBar::DrawField(dc, i, textHeight);
    if (i == kSummaryField && m_progress_shown)
        DrawProgress(dc, field);
    if (i == kSwatchField && m_swatch.IsOk())
    {
        dc.SetPen(wxPen(m_swatch));
        dc.SetBrush(wxBrush(m_swatch));
        dc.DrawRectangle(field);
    }
}

void CStatusLine::DrawProgress(wxDC& dc, const wxRect& field) const
{
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    dc.SetPen(wxPen(shadow));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(field);

    const int width = ProgressBarWidth(field.width, m_progress_fraction);
    if (width > 0)
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(shadow));
        dc.DrawRectangle(field.x, field.y, width, field.height);
    }
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawText(m_progress_text, field.GetPosition() + wxPoint(3, 3));
}
