#include "view/plots/plot_rendering.h"

#include "document/image_document.h"
#include "view/plots/dc_plot_canvas.h"
#include "view/plots/distance_plot.h"
#include "view/plots/drawn_pixels.h"
#include "view/plots/esf_plot.h"
#include "view/plots/mtf_plot.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_fonts.h"
#include "view/plots/stretch_copy.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cstdint>

namespace
{

// The bitmap of the line pass of plot `kind`: the last one of each kind is kept for its next
// render of the same size, as each kind's pane paints again and again at its own size and a
// new bitmap costs as much as drawing on it.
wxBitmap& LinePassBitmap(int kind, const wxSize& size)
{
    static wxBitmap bitmaps[CPlotBar::kDistance + 1];
    wxBitmap& bitmap = bitmaps[std::clamp(kind, 0, static_cast<int>(CPlotBar::kDistance))];
    if (!bitmap.IsOk() || bitmap.GetSize() != size)
        bitmap = wxBitmap(size);
    return bitmap;
}

// Every pixel white, as the toolkit fills an aliased rectangle; the rows shared out among the
// threads, as the large bitmap is cleared at every repaint.
void FillWhite(const PixelWords& pixels)
{
#pragma omp parallel for schedule(static)
    for (int y = 0; y < pixels.height; ++y)
    {
        uint32_t* const row = reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixels.data) + y * pixels.stride);
        std::fill(row, row + pixels.width, 0xffffffffu);
    }
}

// The line pass at `scale` times the size on white, averaged down onto (0, 0, size) of target.
void DrawLinePass(const CImageDocument* doc, int kind, const wxSize& size, int scale, wxDC& target)
{
    const wxSize large = size * scale;
    wxBitmap& bitmap = LinePassBitmap(kind, large);
    if (!bitmap.IsOk())
    {
        target.SetBrush(*wxWHITE_BRUSH);
        target.SetPen(*wxWHITE_PEN);
        target.DrawRectangle(wxPoint(0, 0), size);
        return;
    }
    wxMemoryDC dc(bitmap);
    // Aliased from the start: a smoothed outline would leave the new bitmap's corners grey. At
    // scale 1 every pixel shows, the toolkit's own dotted lines too: it draws every line itself.
    CDCPlotCanvas canvas(dc, true, scale > 1);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    if (!DrawOnPixels(dc, FillWhite))
        dc.DrawRectangle(wxPoint(0, 0), large);
    if (doc)
        DrawPlotPass(*doc, kind, canvas, wxRect(large), false);
    StretchCopy(target, dc, wxRect(size), wxRect(large));
}

// The antialiasing scale to draw with: the stored one within 1 .. 4 (it sizes a bitmap).
int LinePassScale()
{
    return std::clamp(CPlotBar::antialiasing_scale, 1, 4);
}

} // namespace

void DrawPlotPass(const CImageDocument& doc, int kind, PlotCanvas& canvas, const wxRect& rect, bool text_pass)
{
    const std::vector<ROIData>& rois = doc.GetROIArray();
    if (rois.empty())
        return;
    const ROIData* mean = CImageDocument::m_use_mean_data ? &doc.GetCurrentROI() : nullptr;
    const unsigned index = static_cast<unsigned>(doc.GetCurrentROIIndex());
    switch (kind)
    {
    case CPlotBar::kMTF:
        DrawMTFPlot(doc, rois, mean, index, canvas, rect, text_pass, doc.GetMaxMTFPeak());
        break;
    case CPlotBar::kESF:
        if (CPlotBar::show_esf || CPlotBar::show_lsf)
            DrawESFPlot(doc, rois, mean, index, canvas, rect, text_pass, doc.GetMinESF(), doc.GetMaxESF());
        break;
    default:
        DrawDistancePlot(doc, doc.GetFieldCurve10(), doc.GetFieldCurve10H(), doc.GetFieldCurve10V(),
                         doc.GetFieldCurve30(), doc.GetFieldCurve30H(), doc.GetFieldCurve30V(), canvas, rect,
                         text_pass);
        break;
    }
}

void CPlotBar::Render(const CImageDocument* doc, int kind, int width, int height, wxDC& dc)
{
    if (width <= 0 || height <= 0)
        return;
    const wxSize size(width, height);
    // Texts of a pane too small for them stop at its edges.
    const wxDCClipper clip(dc, wxRect(size));
    SetupPlotFonts(LinePassScale());
    DrawLinePass(doc, kind, size, draw_scale, dc);
    SetupPlotFonts(1);
    if (doc)
    {
        CDCPlotCanvas canvas(dc, false);
        DrawPlotPass(*doc, kind, canvas, wxRect(size), true);
    }
}

wxImage CPlotBar::RenderToImage(const CImageDocument* doc, int kind)
{
    wxBitmap bitmap(kImageWidth, kImageHeight);
    {
        wxMemoryDC dc(bitmap);
        Render(doc, kind, kImageWidth, kImageHeight, dc);
    }
    return bitmap.ConvertToImage();
}
