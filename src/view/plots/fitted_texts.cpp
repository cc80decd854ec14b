/*
 * Wraps a target canvas and forwards everything to it, but lets a text through only when its box
 * lies inside m_plot and overlaps no box already taken. A block is first measured on a
 * box-recording canvas at each font size, from the stored one down to 0. It is then drawn for real
 * at the first size that fits, with m_in_block set so that its texts skip their own checks.
 */
#include "view/plots/fitted_texts.h"

#include "view/plots/plot_bar.h"
#include "view/plots/plot_fonts.h"
#include "view/plots/text_box_canvas.h"

#include <algorithm>

// An empty list, or one with only empty boxes, has room.
bool CFittedTexts::HasRoom(const std::vector<wxRect>& boxes) const
{
    for (const wxRect& box : boxes)
    {
        // An empty text covers nothing.
        if (box.IsEmpty())
            continue;
        if (!m_plot.Contains(box))
            return false;
        for (const wxRect& taken : m_taken)
            if (taken.Intersects(box))
                return false;
    }
    return true;
}

template <class Draw>
void CFittedTexts::DrawOne(const wxRect& box, Draw draw)
{
    // Inside a block the room was checked for the whole block, so each text is drawn and its box
    // still recorded.
    if (!m_in_block && !HasRoom({box}))
        return;
    if (!box.IsEmpty())
        m_taken.push_back(box);
    draw();
}

void CFittedTexts::DrawText(const wxString& text, const wxPoint& at)
{
    DrawOne(TextBox(m_target, text, at), [&] { m_target.DrawText(text, at); });
}

void CFittedTexts::DrawRotatedText(const wxString& text, const wxPoint& at)
{
    DrawOne(RotatedTextBox(m_target, text, at), [&] { m_target.DrawRotatedText(text, at); });
}

bool CFittedTexts::DrawBlock(const std::function<void(PlotCanvas&)>& draw)
{
    // A block within a block goes with it.
    if (m_in_block)
    {
        draw(*this);
        return true;
    }
    // For example, a stored size of 2 tries 2, then 1, then 0. Each try's fonts are restored when
    // fonts goes out of scope, which also happens after the real draw.
    for (int size = std::clamp(CPlotBar::font_size, 0, 3); size >= 0; --size)
    {
        const CSmallerPlotFonts fonts(size);
        CTextBoxCanvas boxes(m_target);
        draw(boxes);
        if (!HasRoom(boxes.GetBoxes()))
            continue;
        m_in_block = true;
        draw(*this);
        m_in_block = false;
        return true;
    }
    return false;
}
