#pragma once

#include "view/plots/plot_canvas.h"

#include <optional>
#include <vector>

// Gathers the polylines drawn on it and hands them to the target canvas at once (which may draw
// many far faster than one by one); anything else is drawn on the target in its turn, so the
// order of the drawing stays. What is gathered is drawn at the latest when the batch ends.
class CPolylineBatch : public PlotCanvas
{
public:
    explicit CPolylineBatch(PlotCanvas& target) : m_target(target) {}
    ~CPolylineBatch() override { Flush(); }
    CPolylineBatch(const CPolylineBatch&) = delete;
    CPolylineBatch& operator=(const CPolylineBatch&) = delete;

    void SelectPen(const PlotPen& pen) override { m_pen = pen; }
    void SelectFont(const PlotFont& font) override;
    void SelectTextStyle() override;
    wxSize GetTextExtent(const wxString& text) override;
    void DrawLine(const wxPoint& from, const wxPoint& to) override;
    void DrawLines(const std::vector<wxPoint>& vertices) override;
    void DrawEllipse(const wxRect& box) override;
    void DrawText(const wxString& text, const wxPoint& at) override;
    void DrawRotatedText(const wxString& text, const wxPoint& at) override;
    void StretchImage(const wxImage& image, const wxRect& target) override;

private:
    // Draws what was gathered, then selects the pen selected here on the target.
    void Flush();

    PlotCanvas& m_target;
    std::optional<PlotPen> m_pen; // none until one is selected: the target's pen holds
    std::vector<PlotPolyline> m_lines;
};
