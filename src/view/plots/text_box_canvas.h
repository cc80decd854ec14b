#pragma once

#include "view/plots/plot_canvas.h"

// Draws nothing: notes the boxes that the texts drawn on it would cover, measured with another
// canvas, so that a block of text can be placed before it is drawn.
class CTextBoxCanvas : public PlotCanvas
{
public:
    explicit CTextBoxCanvas(PlotCanvas& measure) : m_measure(measure) {}

    // The box of each text, in the order drawn.
    const std::vector<wxRect>& GetBoxes() const { return m_boxes; }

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
    PlotCanvas& m_measure;
    std::vector<wxRect> m_boxes;
};

// The box a text covers at `at`, measured by the canvas in its selected font: level, its top-left
// corner at `at`; turned, reading upwards from `at`.
wxRect TextBox(PlotCanvas& canvas, const wxString& text, const wxPoint& at);
wxRect RotatedTextBox(PlotCanvas& canvas, const wxString& text, const wxPoint& at);
