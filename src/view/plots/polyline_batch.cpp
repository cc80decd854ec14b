/*
 * Polylines wait in m_lines until some other call, or the destructor, flushes them; every other
 * drawing call flushes first, so the order of the drawing is kept.
 */
#include "view/plots/polyline_batch.h"

void CPolylineBatch::Flush()
{
    if (!m_lines.empty())
    {
        m_target.DrawPolylines(m_lines);
        m_lines.clear();
    }
    // The target had no part in the batched pens, so it gets the batch's pen before anything is
    // drawn on it directly.
    if (m_pen)
        m_target.SelectPen(*m_pen);
}

void CPolylineBatch::DrawLines(const std::vector<wxPoint>& vertices)
{
    // With no pen selected here, the line cannot be gathered with a pen of its own.
    if (!m_pen)
    {
        // Drawn with the target's pen, which only the target knows.
        Flush();
        m_target.DrawLines(vertices);
        return;
    }
    // The pen is stored with the vertices, so a later SelectPen does not change lines already
    // gathered.
    m_lines.push_back({*m_pen, vertices});
}

void CPolylineBatch::SelectFont(const PlotFont& font)
{
    // Neither a font nor an extent affects the gathered lines, so these two calls pass straight
    // through without a flush.
    m_target.SelectFont(font);
}

void CPolylineBatch::SelectTextStyle()
{
    Flush();
    m_target.SelectTextStyle();
}

wxSize CPolylineBatch::GetTextExtent(const wxString& text)
{
    return m_target.GetTextExtent(text);
}

void CPolylineBatch::DrawLine(const wxPoint& from, const wxPoint& to)
{
    Flush();
    m_target.DrawLine(from, to);
}

void CPolylineBatch::DrawEllipse(const wxRect& box)
{
    Flush();
    m_target.DrawEllipse(box);
}

void CPolylineBatch::DrawText(const wxString& text, const wxPoint& at)
{
    Flush();
    m_target.DrawText(text, at);
}

void CPolylineBatch::DrawRotatedText(const wxString& text, const wxPoint& at)
{
    Flush();
    m_target.DrawRotatedText(text, at);
}

void CPolylineBatch::StretchImage(const wxImage& image, const wxRect& target)
{
    Flush();
    m_target.StretchImage(image, target);
}
