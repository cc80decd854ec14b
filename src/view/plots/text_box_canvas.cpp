#include "view/plots/text_box_canvas.h"

wxRect TextBox(PlotCanvas& canvas, const wxString& text, const wxPoint& at)
{
    return wxRect(at, canvas.GetTextExtent(text));
}

wxRect RotatedTextBox(PlotCanvas& canvas, const wxString& text, const wxPoint& at)
{
    // Turned upwards: the text's length runs up from at, its height to the right.
    const wxSize extent = canvas.GetTextExtent(text);
    return wxRect(at.x, at.y - extent.x, extent.y, extent.x);
}

void CTextBoxCanvas::DrawText(const wxString& text, const wxPoint& at)
{
    m_boxes.push_back(TextBox(m_measure, text, at));
}

void CTextBoxCanvas::DrawRotatedText(const wxString& text, const wxPoint& at)
{
    m_boxes.push_back(RotatedTextBox(m_measure, text, at));
}
