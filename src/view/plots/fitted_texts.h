#pragma once

#include "view/plots/plot_canvas.h"

#include <vector>

// Draws the texts of a plot on another canvas, each only where it has room: inside the plot and
// off every text drawn before it. A text without room is left out. A block of texts goes whole:
// in the plot fonts of the chosen size, or else of the largest smaller size that gives it room,
// or not at all; it is never moved. Texts keep the places the plot gives them, and the first
// drawn keep theirs.
class CFittedTexts : public PlotCanvas
{
public:
    CFittedTexts(PlotCanvas& target, const wxRect& plot) : m_target(target), m_plot(plot) {}

    void SelectPen(const PlotPen& pen) override { m_target.SelectPen(pen); }
    void SelectFont(const PlotFont& font) override { m_target.SelectFont(font); }
    void SelectTextStyle() override { m_target.SelectTextStyle(); }
    wxSize GetTextExtent(const wxString& text) override { return m_target.GetTextExtent(text); }
    void DrawLine(const wxPoint& from, const wxPoint& to) override { m_target.DrawLine(from, to); }
    void DrawLines(const std::vector<wxPoint>& vertices) override { m_target.DrawLines(vertices); }
    void DrawEllipse(const wxRect& box) override { m_target.DrawEllipse(box); }
    void DrawText(const wxString& text, const wxPoint& at) override;
    void DrawRotatedText(const wxString& text, const wxPoint& at) override;
    void StretchImage(const wxImage& image, const wxRect& target) override { m_target.StretchImage(image, target); }
    bool DrawBlock(const std::function<void(PlotCanvas&)>& draw) override;

private:
    bool HasRoom(const std::vector<wxRect>& boxes) const;
    // Draws one text when it has room, or always inside a block that has.
    template <class Draw>
    void DrawOne(const wxRect& box, Draw draw);

    PlotCanvas& m_target;
    wxRect m_plot;
    std::vector<wxRect> m_taken;
    bool m_in_block = false;
};
