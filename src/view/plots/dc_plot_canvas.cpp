/*
 * Turns the plots' toolkit-neutral pens, fonts and drawing calls into calls on one wxDC, which the
 * canvas holds by reference and so must outlive it. The constructor can switch off the graphics
 * context's own smoothing, and it remembers whether polyline batches may be rasterized straight
 * into the context's pixels. DrawPolylines tries that path first and falls back to the base
 * class's drawing when DrawOnPixels refuses the context. SelectTextStyle changes the pen as well
 * as the text colours, so a caller that draws lines after text must select its pen again.
 */
#include "view/plots/dc_plot_canvas.h"

#include "view/plots/drawn_pixels.h"
#include "view/plots/polyline_raster.h"
#include "view/plots/stretch_copy.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>

namespace
{

// Solid, and any value the switch does not list, ends in the solid style after the switch.
wxPenStyle ToolkitStyle(PlotPenStyle style)
{
    switch (style)
    {
    case PlotPenStyle::Dot: return wxPENSTYLE_DOT;
    case PlotPenStyle::LongDash: return wxPENSTYLE_LONG_DASH;
    case PlotPenStyle::DotDash: return wxPENSTYLE_DOT_DASH;
    case PlotPenStyle::Solid: break;
    }
    return wxPENSTYLE_SOLID;
}

wxColour ToolkitColour(const PlotColour& colour)
{
    return wxColour(colour.r, colour.g, colour.b);
}

} // namespace

// Rasterizing polylines needs both flags; with aliased_lines alone the context only loses its
// smoothing. A context without a graphics context keeps its antialias setting.
CDCPlotCanvas::CDCPlotCanvas(wxDC& dc, bool aliased_lines, bool supersampled)
    : m_dc(dc), m_rasterize_polylines(aliased_lines && supersampled)
{
    if (!aliased_lines)
        return;
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        context->SetAntialiasMode(wxANTIALIAS_NONE);
}

void CDCPlotCanvas::SelectPen(const PlotPen& pen)
{
    m_dc.SetPen(wxPen(ToolkitColour(pen.colour), pen.width, ToolkitStyle(pen.style)));
}

void CDCPlotCanvas::SelectFont(const PlotFont& font)
{
    // A size of 0 would mean the toolkit's default size.
    m_dc.SetFont(wxFont(wxFontInfo(std::max(font.point_size, 1))
                            .Family(wxFONTFAMILY_SWISS)
                            .Italic(font.italic)
                            .Bold(font.bold)));
}

void CDCPlotCanvas::SelectTextStyle()
{
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    m_dc.SetTextForeground(*wxBLACK);
    m_dc.SetTextBackground(*wxWHITE);
    m_dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
}

wxSize CDCPlotCanvas::GetTextExtent(const wxString& text)
{
    // Lines one under the other, as DrawText draws them (the report's texts have several).
    return m_dc.GetMultiLineTextExtent(text);
}

void CDCPlotCanvas::DrawLine(const wxPoint& from, const wxPoint& to)
{
    m_dc.DrawLine(from, to);
}

void CDCPlotCanvas::DrawLines(const std::vector<wxPoint>& vertices)
{
    // Fewer than two vertices draw nothing, since one point makes no segment.
    if (vertices.size() >= 2)
        m_dc.DrawLines(static_cast<int>(vertices.size()), vertices.data());
}

void CDCPlotCanvas::DrawPolylines(const std::vector<PlotPolyline>& lines)
{
    // DrawOnPixels returns false with nothing drawn when the context has no 32-bit image in
    // memory, or has a scale, origin or clip; the base implementation then draws the same lines,
    // so either path draws them once.
    if (m_rasterize_polylines && DrawOnPixels(m_dc, [&](const PixelWords& image) { RasterizePolylines(lines, image); }))
        return;
    PlotCanvas::DrawPolylines(lines);
}

void CDCPlotCanvas::DrawEllipse(const wxRect& box)
{
    m_dc.DrawEllipse(box);
}

void CDCPlotCanvas::DrawText(const wxString& text, const wxPoint& at)
{
    m_dc.DrawText(text, at);
}

void CDCPlotCanvas::DrawRotatedText(const wxString& text, const wxPoint& at)
{
    // 90 degrees turns the text counter-clockwise, so it reads bottom to top, as the vertical axis
    // titles need.
    m_dc.DrawRotatedText(text, at, 90);
}

void CDCPlotCanvas::StretchImage(const wxImage& image, const wxRect& target)
{
    // An invalid image, such as the empty one returned for too few bins, draws nothing.
    if (!image.IsOk())
        return;
    wxBitmap bitmap(image);
    wxMemoryDC source;
    // The whole image rectangle is stretched onto target, one source pixel becoming a block of
    // target pixels.
    source.SelectObjectAsSource(bitmap);
    StretchCopy(m_dc, source, target, wxRect(image.GetSize()));
}
