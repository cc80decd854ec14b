#pragma once

#include <wx/gdicmn.h>

#include <optional>

// Where the printed report puts its parts, in the logical units of the page's drawing context.

// The page: the user scale of its context and the printable area inside 10 % margins.
struct ReportPage
{
    float scale = 0;
    wxRect area;
};

// A context of dc_size device units that prints a page page_width_pixels wide, at the printer's
// and the screen's horizontal resolutions: one logical unit is half a screen pixel on paper,
// however large the context (a preview's is smaller than the printer's). None when a size or a
// resolution is zero or below.
std::optional<ReportPage> ReportPageGeometry(const wxSize& dc_size, int page_width_pixels, int printer_ppi,
                                             int screen_ppi);

// The factor an image is shrunk by to fit a box a third of the area's width and height, the
// side that fills its share first deciding.
double ReportImageFactor(const wxSize& image, const wxSize& area);

// The size divided by factor, each side truncated.
wxSize ShrunkSize(const wxSize& size, double factor);

// A rectangle of image pixels on the shrunk image whose top-left corner is at origin.
wxRect ReportFrame(const wxRect& rect, double factor, const wxPoint& origin);

// The size of a picture shrunk (or enlarged) to fit box, keeping its proportions; nothing
// when the picture or the box is empty.
wxSize FitIntoBox(const wxSize& picture, const wxSize& box);

// The box of the ROI image, right of the shrunk image (image_size on the page, at the area's
// top-left corner): as high as the image, a quarter of the area wide.
wxRect ReportROIImageBox(const wxRect& area, const wxSize& image_size);

// The places that follow from the shrunk image, the width of the ROI image drawn beside it
// and the height of a line of the context's first font.
struct ReportBands
{
    wxPoint texts;        // the EXIF summary, right of the ROI image
    wxPoint edge_texts;   // the ROI's position and edge lines, two lines above the image's bottom
    wxRect text_room;     // where those texts may go: right of the ROI image, above the plots
    wxRect mtf_plot;      // the lower part of the area, halved: MTF above, ESF and LSF below
    wxRect esf_plot;
    int rule_y = 0;       // the grey rule under the plots; the footer 5 units below it
};

ReportBands ReportBandsOf(const wxRect& area, const wxSize& image_size, int roi_image_width, int line_height);
