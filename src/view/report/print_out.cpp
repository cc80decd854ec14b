/*
 * Draws the one-page report of an image document onto the printer's or preview's context.
 * OnPrintPage derives the page's user scale and printable area from the printer and screen
 * resolutions, then draws in order: the shrunk image with its ROI frames, the ROI sub-image, the
 * two caption blocks, the MTF and ESF plots, and the footer. The layout helpers place each part
 * from the area, the shrunk image's size, the drawn ROI image's width and a line height taken
 * before any report font is chosen. The drawing helpers run from OnPrintPage only after its check
 * that the document and its image exist.
 */
#include "view/report/print_out.h"

#include "document/image_document.h"
#include "resources/version_text.h"
#include "table/maker_web_site.h"
#include "view/plots/dc_plot_canvas.h"
#include "view/plots/esf_plot.h"
#include "view/plots/fitted_texts.h"
#include "view/plots/mtf_plot.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_fonts.h"
#include "view/report/report_layout.h"

#include <wx/dc.h>

CPrintOut::CPrintOut(const CImageDocument* doc, const wxString& title) : wxPrintout(title), mp_doc(doc) {}

bool CPrintOut::HasPage(int page)
{
    // One page only, in line with GetPageInfo.
    return page == 1;
}

void CPrintOut::GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to)
{
    *min_page = *max_page = *page_from = *page_to = 1;
}

bool CPrintOut::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    const wxImage* image = mp_doc ? mp_doc->GetImage() : nullptr;
    // True even when nothing can be drawn: the page stays blank and printing goes on.
    if (!dc || !image || !image->IsOk())
        return true;
    // Only the horizontal resolutions and the page width are used; the heights all land in unused.
    int printer_ppi = 0, screen_ppi = 0, unused = 0, page_width = 0;
    GetPPIPrinter(&printer_ppi, &unused);
    GetPPIScreen(&screen_ppi, &unused);
    GetPageSizePixels(&page_width, &unused);
    const std::optional<ReportPage> page = ReportPageGeometry(dc->GetSize(), page_width, printer_ppi, screen_ppi);
    if (!page)
        return true;
    // From here on every coordinate, area included, is in logical units under this scale.
    dc->SetUserScale(page->scale, page->scale);
    const wxRect& area = page->area;

    // The image shrinks to at most a third of the area each way: a 3000x2000 image in a 1200x900
    // area gives max(2000/300, 3000/400) = 7.5, so 400x266.
    const double factor = ReportImageFactor(image->GetSize(), area.GetSize());
    const wxSize image_size = ShrunkSize(image->GetSize(), factor);
    // A very small area can shrink the image below one pixel, leaving nothing to place the rest
    // around.
    if (image_size.x < 1 || image_size.y < 1)
        return true;
    dc->DrawBitmap(wxBitmap(image->Scale(image_size.x, image_size.y, wxIMAGE_QUALITY_HIGH)), area.GetTopLeft());
    // The frames and the plots need a current ROI; without one only the image, texts and footer
    // are drawn.
    const bool has_rois = mp_doc->GetROINumber() > 0;
    if (has_rois)
        DrawROIFrames(*dc, factor, area.GetTopLeft());

    // Measured before a font of the report is chosen, as the layout expects.
    const int line_height = dc->GetCharHeight();
    // Drawn before the bands are computed, since its width decides where the caption texts start.
    const int roi_image_width = has_rois ? DrawROIImage(ReportROIImageBox(area, image_size), *dc).x : 0;
    const ReportBands bands = ReportBandsOf(area, image_size, roi_image_width, line_height);

    // Set only after line_height was taken, so the fonts chosen here do not change it.
    SetupPlotFonts(2);
    CDCPlotCanvas canvas(*dc, false);
    // Beside the images and above the plots, never past the margin: in a smaller font where the
    // caption font has no room, or left out. The ROI's lines go first, the camera data after.
    CFittedTexts beside(canvas, bands.text_room);
    const auto caption_text = [](const wxString& text, const wxPoint& at) {
        return [text, at](PlotCanvas& on) {
            on.SelectFont(g_font_caption);
            on.DrawText(text, at);
        };
    };
    // The ROI and edge lines sit two lines above the image's bottom; the camera data starts at the
    // area's top.
    beside.DrawBlock(caption_text(mp_doc->GetROIPositionText() + "\n" + mp_doc->GetEdgeInfoText(), bands.edge_texts));
    beside.DrawBlock(caption_text(mp_doc->GetExifText(), bands.texts));

    if (has_rois)
        DrawPlots(*dc, bands.mtf_plot, bands.esf_plot);

    DrawFooter(canvas, area, bands.rule_y);
    return true;
}

void CPrintOut::DrawFooter(PlotCanvas& canvas, const wxRect& area, int rule_y)
{
    // A 1-unit solid grey rule across the full area width.
    canvas.SelectPen({{100, 100, 100}, 1, PlotPenStyle::Solid});
    canvas.DrawLine(wxPoint(area.x, rule_y), wxPoint(area.x + area.width, rule_y));
    canvas.SelectFont(g_font_caption);
    const wxDateTime now = wxDateTime::Now();
    wxString footer = ReportFooter(now);
    // A long local time format would run off the paper's edge.
    if (canvas.GetTextExtent(footer).x > area.width)
        footer = ReportFooter(now, false);
    // The footer starts 5 logical units below the rule.
    canvas.DrawText(footer, wxPoint(area.x, rule_y + 5));
}

void CPrintOut::DrawROIFrames(wxDC& dc, double factor, const wxPoint& origin)
{
    const std::vector<ROIData>& rois = mp_doc->GetROIArray();
    const int current = mp_doc->GetCurrentROIIndex();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxCYAN_BRUSH);
    for (int i = 0; i < static_cast<int>(rois.size()); ++i)
        if (i != current)
            dc.DrawRectangle(ReportFrame(rois[i].m_rect, factor, origin));
    // The current ROI is drawn last, so its white frame covers any cyan frame it overlaps.
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(ReportFrame(rois[current].m_rect, factor, origin));
}

wxSize CPrintOut::DrawROIImage(const wxRect& box, wxDC& dc)
{
    const wxImage& roi_image = mp_doc->GetROIImage();
    // An image that is not OK gives an empty size, which FitIntoBox turns into 0x0, so nothing is
    // drawn.
    const wxSize size = FitIntoBox(roi_image.IsOk() ? roi_image.GetSize() : wxSize(), box.GetSize());
    if (size.x < 1 || size.y < 1)
        return wxSize(0, 0);
    // Bottom-aligned with the box, which has the main image's height, so both images end on the
    // same line.
    dc.DrawBitmap(wxBitmap(roi_image.Scale(size.x, size.y, wxIMAGE_QUALITY_NORMAL)),
                  wxPoint(box.x, box.y + box.height - size.y));
    return size;
}

void CPrintOut::DrawPlots(wxDC& dc, const wxRect& mtf_plot, const wxRect& esf_plot)
{
    const std::vector<ROIData>& rois = mp_doc->GetROIArray();
    // The current ROI is passed as the mean data only while the document's mean mode is on;
    // otherwise null.
    const ROIData* mean = CImageDocument::m_use_mean_data ? &mp_doc->GetCurrentROI() : nullptr;
    const unsigned index = static_cast<unsigned>(mp_doc->GetCurrentROIIndex());
    CDCPlotCanvas canvas(dc, false);
    // Both passes straight on the page, at the scale SetupPlotFonts was given. A curve that ends
    // at a plot's side stops within the width of the frame there, short of the margin.
    const int s = CPlotBar::draw_scale;
    // The curve pass runs before the text pass, so the labels lie over the curves.
    for (bool text_pass : {false, true})
    {
        // The clip is the plot rectangle grown by half the frame's draw scale on each side, and
        // lasts for this one pass.
        const wxDCClipper clip(dc, wxRect(mtf_plot).Inflate(s / 2));
        DrawMTFPlot(*mp_doc, rois, mean, index, canvas, mtf_plot, text_pass, mp_doc->GetMaxMTFPeak());
    }
    // Whichever curve kinds the ESF pane shows; the plot itself is always printed.
    for (bool text_pass : {false, true})
    {
        const wxDCClipper clip(dc, wxRect(esf_plot).Inflate(s / 2));
        DrawESFPlot(*mp_doc, rois, mean, index, canvas, esf_plot, text_pass, mp_doc->GetMinESF(),
                    mp_doc->GetMaxESF());
    }
}

wxString ReportFooter(const wxDateTime& when, bool one_line)
{
    const wxString gap = "    ";
    // The version, web site and time, separated by four blanks or, for two lines, by a newline
    // before the time.
    return GetVersionText() + gap + MakerWebSite() + (one_line ? gap : "\n") + when.Format("%c");
}
