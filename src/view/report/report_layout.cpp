/*
 * Computes the report's geometry as plain numbers, without drawing: the page's user scale and
 * printable area, the image's shrink factor and sizes, the ROI frames' places, the ROI image's
 * box, and the bands for texts, plots and the rule. Each step takes sizes produced by the earlier
 * ones.
 */
#include "view/report/report_layout.h"

#include <algorithm>

std::optional<ReportPage> ReportPageGeometry(const wxSize& dc_size, int page_width_pixels, int printer_ppi,
                                             int screen_ppi)
{
    if (dc_size.x <= 0 || dc_size.y <= 0 || page_width_pixels <= 0 || printer_ppi <= 0 || screen_ppi <= 0)
        return std::nullopt;
    const float resolution = static_cast<float>(printer_ppi) / static_cast<float>(screen_ppi);
    // For a 4800-pixel-wide context and page at 600 ppi against a 96 ppi screen: 1 x 6.25 x 0.5 =
    // 3.125.
    const float scale = static_cast<float>(dc_size.x) / static_cast<float>(page_width_pixels) * resolution * 0.5f;
    ReportPage page;
    page.scale = scale;
    // A 10% margin on each side in device pixels, turned into logical units by dividing by the
    // scale.
    page.area = wxRect(static_cast<int>(dc_size.x * 0.1 / scale), static_cast<int>(dc_size.y * 0.1 / scale),
                       static_cast<int>(dc_size.x * 0.8 / scale), static_cast<int>(dc_size.y * 0.8 / scale));
    return page;
}

double ReportImageFactor(const wxSize& image, const wxSize& area)
{
    // The larger of the two ratios, so the image fits within a third of the area in both
    // directions.
    return std::max(image.y / (area.y / 3.0), image.x / (area.x / 3.0));
}

wxSize ShrunkSize(const wxSize& size, double factor)
{
    return wxSize(static_cast<int>(size.x / factor), static_cast<int>(size.y / factor));
}

wxRect ReportFrame(const wxRect& rect, double factor, const wxPoint& origin)
{
    return wxRect(static_cast<int>(rect.x / factor) + origin.x, static_cast<int>(rect.y / factor) + origin.y,
                  static_cast<int>(rect.width / factor), static_cast<int>(rect.height / factor));
}

wxSize FitIntoBox(const wxSize& picture, const wxSize& box)
{
    if (picture.x <= 0 || picture.y <= 0 || box.x <= 0 || box.y <= 0)
        return wxSize(0, 0);
    // The larger ratio keeps the aspect and fits both sides: 800x400 into 200x200 gives factor 4,
    // so 200x100.
    const double factor = std::max(static_cast<double>(picture.y) / box.y, static_cast<double>(picture.x) / box.x);
    return ShrunkSize(picture, factor);
}

wxRect ReportROIImageBox(const wxRect& area, const wxSize& image_size)
{
    // Starts 10% of the image's width past the image, a quarter of the area wide and as tall as
    // the image.
    return wxRect(static_cast<int>(area.x + 1.1 * image_size.x), area.y, area.width / 4, image_size.y);
}

ReportBands ReportBandsOf(const wxRect& area, const wxSize& image_size, int roi_image_width, int line_height)
{
    const int x0 = area.x, y0 = area.y;
    const int iw = image_size.x, ih = image_size.y;
    ReportBands bands;
    const int text_x = static_cast<int>(x0 + 1.1 * (iw + 1.1 * roi_image_width));
    bands.texts = wxPoint(text_x, y0);
    bands.edge_texts = wxPoint(text_x, y0 + ih - 2 * line_height);

    const int plots_top = static_cast<int>(y0 + 1.2 * ih);
    // Below the image band (1.2 times its height), the remaining height split in half, one half
    // per plot.
    const double half = static_cast<int>(area.height - 1.2 * ih) * 0.5;
    const int plot_height = static_cast<int>(half);
    const int esf_top = static_cast<int>(plots_top + half);
    // Clamped to zero width when the texts would start past the area's right edge.
    bands.text_room = wxRect(text_x, y0, std::max(0, area.GetRight() + 1 - text_x), plots_top - y0);
    bands.mtf_plot = wxRect(x0, plots_top, area.width, plot_height);
    bands.esf_plot = wxRect(x0, esf_top, area.width, plot_height);
    bands.rule_y = static_cast<int>(esf_top + half);
    return bands;
}
