#include "view/text_box_canvas.h"

void CTextBoxCanvas::DrawText(const wxString& text, const wxPoint& at)
{
    Add(wxRect(at, m_measure.GetTextExtent(text)));
}

void CTextBoxCanvas::DrawRotatedText(const wxString& text, const wxPoint& at)
{
    // Turned upwards: the text's length runs up from at, its height to the right.
    const wxSize extent = m_measure.GetTextExtent(text);
    Add(wxRect(at.x, at.y - extent.x, extent.y, extent.x));
}

void CTextBoxCanvas::Add(const wxRect& box)
{
    if (box.IsEmpty())
        return;
    m_box = m_box.IsEmpty() ? box : m_box.Union(box);
}
