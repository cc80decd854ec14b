#pragma once

#include "view/plots/plot_canvas.h"

class wxDC;

// Draws the plots on a device context.
class CDCPlotCanvas : public PlotCanvas
{
public:
    // With aliased_lines the context draws lines and shapes without smoothing of its own: the
    // supersampled line pass smooths them when it is averaged down, as antialiasing "Off" does not.
    // With supersampled as well, many polylines at once are drawn straight into the context's
    // image where it has one; a pixel that comes out otherwise at the edge of a line is one of
    // the several that make up a pixel of the plot.
    CDCPlotCanvas(wxDC& dc, bool aliased_lines, bool supersampled = false);

    void SelectPen(const PlotPen& pen) override;
    void SelectFont(const PlotFont& font) override;
    void SelectTextStyle() override;
    wxSize GetTextExtent(const wxString& text) override;
    void DrawLine(const wxPoint& from, const wxPoint& to) override;
    void DrawLines(const std::vector<wxPoint>& vertices) override;
    void DrawPolylines(const std::vector<PlotPolyline>& lines) override;
    void DrawEllipse(const wxRect& box) override;
    void DrawText(const wxString& text, const wxPoint& at) override;
    void DrawRotatedText(const wxString& text, const wxPoint& at) override;
    void StretchImage(const wxImage& image, const wxRect& target) override;

private:
    wxDC& m_dc;
    bool m_rasterize_polylines;
};
