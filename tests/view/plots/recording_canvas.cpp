/*
 * Records each drawing call as a DrawnItem in the public items list, stamped with the pen, font
 * and text-style flag current at that moment, and offers lookups over the list. Select calls only
 * change state that later draw calls copy through Item, so a pen or font must be selected before
 * the drawing it should apply to. Text is measured by the measuring canvas when one was given,
 * otherwise by a fixed rule on the font's point size.
 */
#include "recording_canvas.h"

void RecordingCanvas::SelectFont(const PlotFont& font)
{
    m_font = font;
    // Forwarding the font keeps the measuring canvas's later extents in step with the font
    // recorded here.
    if (m_measure)
        m_measure->SelectFont(font);
}

void RecordingCanvas::SelectTextStyle()
{
    m_text_style = true;
    // Selecting the text style also replaces the current pen with black, width 1, solid, so items
    // drawn afterwards record that pen rather than one selected before.
    m_pen = PlotPen{{0, 0, 0}, 1, PlotPenStyle::Solid};
}

wxSize RecordingCanvas::GetTextExtent(const wxString& text)
{
    if (m_measure)
        return m_measure->GetTextExtent(text);
    // Integer arithmetic: at point size 12, "0.2" is 3 × (6 + 1) = 21 wide and 18 high; at point
    // size 9 each character is 5 wide and the height is 27 / 2 = 13.
    return wxSize(static_cast<int>(text.length()) * (m_font.point_size / 2 + 1), m_font.point_size * 3 / 2);
}

// The flag is copied as it stands, and nothing in this file sets it back to false, so every item
// after the first SelectTextStyle records true.
DrawnItem RecordingCanvas::Item(DrawnItem::Kind kind) const
{
    DrawnItem item;
    item.kind = kind;
    item.pen = m_pen;
    item.font = m_font;
    item.text_style = m_text_style;
    return item;
}

void RecordingCanvas::DrawLine(const wxPoint& from, const wxPoint& to)
{
    DrawnItem item = Item(DrawnItem::Line);
    item.points = {from, to};
    items.push_back(item);
}

void RecordingCanvas::DrawLines(const std::vector<wxPoint>& vertices)
{
    DrawnItem item = Item(DrawnItem::Lines);
    item.points = vertices;
    items.push_back(item);
}

void RecordingCanvas::DrawEllipse(const wxRect& box)
{
    DrawnItem item = Item(DrawnItem::Ellipse);
    item.box = box;
    items.push_back(item);
}

void RecordingCanvas::DrawText(const wxString& text, const wxPoint& at)
{
    DrawnItem item = Item(DrawnItem::Text);
    item.points = {at};
    item.text = text.utf8_string();
    items.push_back(item);
}

void RecordingCanvas::DrawRotatedText(const wxString& text, const wxPoint& at)
{
    DrawnItem item = Item(DrawnItem::RotatedText);
    item.points = {at};
    item.text = text.utf8_string();
    items.push_back(item);
}

void RecordingCanvas::StretchImage(const wxImage& image, const wxRect& target)
{
    DrawnItem item = Item(DrawnItem::Image);
    item.box = target;
    item.image_size = image.GetSize();
    // Pixels are stored row by row from the top, giving width × height entries.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            item.image_pixels.push_back({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
    items.push_back(item);
}

std::vector<DrawnItem> RecordingCanvas::Of(DrawnItem::Kind kind) const
{
    std::vector<DrawnItem> found;
    for (const DrawnItem& item : items)
        if (item.kind == kind)
            found.push_back(item);
    return found;
}

std::vector<DrawnItem> RecordingCanvas::DrawnWith(DrawnItem::Kind kind, const PlotPen& pen) const
{
    std::vector<DrawnItem> found;
    for (const DrawnItem& item : items)
        if (item.kind == kind && item.pen == pen)
            found.push_back(item);
    return found;
}

std::vector<std::string> RecordingCanvas::TextStrings() const
{
    std::vector<std::string> texts;
    for (const DrawnItem& item : items)
        if (item.kind == DrawnItem::Text || item.kind == DrawnItem::RotatedText)
            texts.push_back(item.text);
    return texts;
}

// Items are searched in drawing order, so the earliest matching text wins.
DrawnItem RecordingCanvas::FindText(const std::string& text) const
{
    for (const DrawnItem& item : items)
        if ((item.kind == DrawnItem::Text || item.kind == DrawnItem::RotatedText) && item.text == text)
            return item;
    // The not-found item has one point, so a test reading points[0] gets wxDefaultPosition instead
    // of indexing an empty vector, and its text names the missing string in failure messages.
    DrawnItem missing{};
    missing.kind = DrawnItem::Line;
    missing.points = {wxDefaultPosition};
    missing.text = "(not drawn: " + text + ")";
    return missing;
}

// The result keeps the items' order, one inner vector of points per item.
std::vector<std::vector<wxPoint>> Segments(const std::vector<DrawnItem>& items)
{
    std::vector<std::vector<wxPoint>> segments;
    for (const DrawnItem& item : items)
        segments.push_back(item.points);
    return segments;
}
