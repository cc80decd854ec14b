#pragma once

#include "view/plot_canvas.h"

// Draws nothing: notes the box that the texts drawn on it would cover, measured with another
// canvas, so that a block of text can be placed before it is drawn.
class CTextBoxCanvas : public PlotCanvas
{
public:
    explicit CTextBoxCanvas(PlotCanvas& measure) : m_measure(measure) {}

    // The texts' box; an empty rectangle when no text was drawn.
    const wxRect& GetBox() const { return m_box; }

    void SelectPen(const PlotPen&) override {}
    void SelectFont(const PlotFont& font) override { m_measure.SelectFont(font); }
    void SelectTextStyle() override {}
    wxSize GetTextExtent(const wxString& text) override { return m_measure.GetTextExtent(text); }
    void DrawLine(const wxPoint&, const wxPoint&) override {}
    void DrawLines(const std::vector<wxPoint>&) override {}
    void DrawEllipse(const wxRect&) override {}
    void DrawText(const wxString& text, const wxPoint& at) override;
    void DrawRotatedText(const wxString& text, const wxPoint& at) override;
    void StretchImage(const wxImage&, const wxRect&) override {}

private:
    void Add(const wxRect& box);

    PlotCanvas& m_measure;
    wxRect m_box;
};

// How far a block of text drawn by draw(canvas, anchor) must move left so that it ends left
// of right_limit, without starting left of left_limit; 0 when it fits.
template <class Draw>
int LeftShiftToFit(PlotCanvas& canvas, const wxPoint& anchor, int left_limit, int right_limit, Draw draw)
{
    CTextBoxCanvas box(canvas);
    draw(box, anchor);
    const wxRect& texts = box.GetBox();
    if (texts.IsEmpty() || texts.GetRight() <= right_limit)
        return 0;
    const int room = texts.x - left_limit;
    const int needed = texts.GetRight() - right_limit;
    return room <= 0 ? 0 : (needed < room ? needed : room);
}
